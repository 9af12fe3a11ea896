/*
 * Hands one text to the handlers of the backend, analytics and time calls, and to the session as a
 * cookie header. They all work on shared game state, which is not reset between them. Afterwards
 * the profile has to survive being encoded and decoded, and the stored settings have to carry a
 * new start and a round of play.
 */
#include "fuzz/readers.h"
#include "fuzz/small_game.h"
#include "model/tarvo_constant.h"
#include "model/time/shared_clock.h"
#include "model/util.h"
#include "platform/host.h"
#include "services/analytics/custom_analytics.h"
#include "services/backend/http_request_handler.h"
#include "services/backend/player_profile.h"
#include "services/backend/profile_file.h"
#include "services/time/http_time_request_handler.h"

namespace zorvas::fuzz {
namespace {

// The same text answers every call to every server.
void ReadReply(const std::string& input) {
  Restart("", "");
  // Assigns the shared profile itself and keeps a reference to it, so the check below sees what
  // the handlers wrote.
  PlayerProfile& profile = PlayerProfile::getInstance() = {.userid = "7"};
  TarvoConstant::CountryName = "India";

  using enum TARVO_HTTP_STATE;
  for (const TARVO_HTTP_STATE call : {WELCOME_API, GET_COUNTRY, DELETE_ACC}) {
    HttpRequest request;
    request.state = call;
    request.responce(input);
  }
  using enum ANALYTICS_STATE;
  for (const ANALYTICS_STATE call : {CREATE_ANALYTICS_PROFILE, UPDATE_OR_GET_ANALYTICS_PROFILE, FIRE_EVENT}) {
    AnalyticsRequest request;
    request.state = call;
    request.responce(input);
  }
  HttpTimeRequest::tarvoApiResponce(input);
  SharedClock::ToCivil(Util::getCurrentMillis());

  JsonSession session;
  session.AdoptCookie({.headers = {{"Set-Cookie", input}}});
  Log("{}", input);  // masked with whatever cookie it set
  Http().Poll();

  Expect(DecodeProfile(EncodeProfile(profile)) == profile, "the profile can be stored");
  // Some settings take effect only at the next start.
  Restart("", StoredSettings());
  Play();
}

std::vector<std::string> ReplySeeds() {
  // Takes the settings as bare members, without braces around them. The four closing braces end
  // the inner Data, Config, the outer Data and the reply.
  const auto welcome = [](const std::string& settings) {
    return R"({"Result":"OK","Data":{"Profile":{"Data":{"userId":"48213","secretKeyDataDeletion":"k7",)"
           R"("picUrl":"p","fb_id":"f","g_id":"g"}},"Config":{"Data":{)" +
           settings + "}}}}";
  };
  // The number after OK_ equals kStartTime in small_game.cpp, the moment Restart pins the clock
  // to.
  return {welcome(R"("APP_VERSION":"1.6","SUPPLY_TIME":10800000,"SUPPLY_VALUE":5,"SUPPLY_MAX_LIMIT":8)"),
          welcome(R"("CONTRY_IDS":[{"CN":"India","RVC":3}],"ASSET_BUNDLE_VERSION":[1,2],"AD_COUNT":3,)"
                  R"("INHOUSE_ADS":true,"ANALYTICS_ENABLE":"true","COMMING_SOON_TEXT":"Soon")"),
          welcome(R"("UnlockAreaPurchaseValue":[0,5000,9000],"UnlockAreaPurchaseValueMinDiff":[0,10,20],)"
                  R"("IAP_PRICE":[1],"IAP_GIFT":[0,20,55])"),
          R"({"Result":"OK","Country":"India","userId":12})",
          "OK_1780401600",
          "a=b; PHPSESSID=abc; path=/"};
}

}  // namespace

const Reader kReplies{"replies", ReadReply, ReplySeeds};

}  // namespace zorvas::fuzz

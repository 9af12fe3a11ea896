/*
 * Sends the backend calls and acts on their replies. A call takes an HttpRequest from the pool,
 * runs as a coroutine that looks at its transfer once a frame, and gives the request back at the
 * end. Start-up is a chain: the country's reply triggers the welcome call, because the welcome's
 * video allowance is looked up by country. Welcome and create replies both end in OnCreateAcc,
 * while a deletion reports through the handler's signals. The session is shared by all requests,
 * so a cookie adopted from one reply is there for later calls.
 */
#include "services/backend/http_request_handler.h"

#include <nlohmann/json.hpp>

#include "model/tarvo_constant.h"
#include "platform/host.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/analytics/custom_analytics.h"
#include "services/backend/player_profile.h"
#include "services/backend/welcome_reply.h"
#include "services/wire/harrowmint_constants.h"
#include "services/wire/reply.h"

namespace zorvas {
namespace {

using namespace HarrowmintConstants;
using enum TARVO_HTTP_STATE;
using nlohmann::ordered_json;

// One row of the table that is indexed by the state's number: DELETE_ACC is 2 and picks the third
// row. WELCOME_API and CREATE_ACC share a path and a body, and differ in the logged name and the
// signals raised afterwards.
struct Endpoint {
  const char* name;
  const char* path;
};

// In the order of TARVO_HTTP_STATE.
constexpr Endpoint SERVICE_MAP[] = {
    {"WELCOME_API", "com/tarvo/api/client/profile/WelcomeAPI.php"},
    {"GET_COUNTRY", "util/GetCountry.php"},
    {"DELETE_ACC", "com/tarvo/api/client/profile/DeleteProfile.php"},
    {"CREATE_ACC", "com/tarvo/api/client/profile/WelcomeAPI.php"},
};

// Builds the body in growing steps: the country call needs only the app's id and key, a deletion
// adds the user id, and the other two add the mode as well. Only a device without an account also
// sends the starting values for a new one.
ordered_json BodyFor(TARVO_HTTP_STATE state) {
  ordered_json jc = {{ATTRIBUTE_APP_ID, AppId_TarvoService},
                     {ATTRIBUTE_SECRET_KEY, SecretKey_TarvoService()}};
  if (state == GET_COUNTRY) return jc;

  const PlayerProfile& profile = PlayerProfile::getInstance();
  if (state != DELETE_ACC) jc[ModeAtrribute] = profile.mode;
  // isUserPresent() is false for an empty id too, so that also goes out as "-1".
  jc[ATTRIBUTE_USER_ID] = profile.isUserPresent() ? profile.userid : "-1";
  if (state == DELETE_ACC || profile.isUserPresent()) return jc;

  jc[ATTRIBUTE_XP_LVL] = 1;
  jc[ATTRIBUTE_USER_NAME] = "UserName";
  jc[data_ATTRIBUTE] = {{picUrlAtrribute, profile.picture_url},
                        {FB_ID_ATTRIBUTE_STRING, profile.fbid},
                        {GOOGLE_ID_ATTRIBUTE_STRING, profile.googleid}};
  return jc;
}

}  // namespace

void HttpRequestHandler::OnEnable() { requestList.Fill(GetNode(), poolSize); }

void HttpRequestHandler::OnStart() { addHttpRequest(GET_COUNTRY); }

void HttpRequestHandler::addHttpRequest(TARVO_HTTP_STATE state) {
  const std::string url = getAbsoluteUrl(getUrl(state));
  Log("{}", SERVICE_MAP[static_cast<int>(state)].name);
  if (state != DELETE_ACC) Log("url {}", url);
  getHttpReuestFromPool().request(url, state, BodyFor(state));
}

std::string HttpRequestHandler::getUrl(TARVO_HTTP_STATE state) {
  return SERVICE_MAP[static_cast<int>(state)].path;
}

std::string HttpRequestHandler::getBaseURL() { return BaseUrl(Environment()); }

std::string HttpRequestHandler::getAbsoluteUrl(const std::string& relative_url) {
  return AbsoluteUrl(getBaseURL(), AppId_TarvoService, relative_url);
}

// The state is stored before the coroutine is started, since apiRequest and responce read it when
// the reply is in.
void HttpRequest::request(const std::string& url, TARVO_HTTP_STATE _state, const ordered_json& jc) {
  state = _state;
  apiRequest(CompactJson(jc), url);
}

// The texts are taken by value because a coroutine keeps its own copies of such parameters, while
// the caller's url can be gone before the body resumes.
Routine HttpRequest::apiRequest(std::string jsonString, std::string url) {
  HttpRequestHandler& handler = HttpRequestHandler::Instance();
  const platform::HttpHandle transfer = handler.session_.Post(url, jsonString);
  while (!transfer->done) co_await NextFrame{};

  if (transfer->ReplyArrivedWithoutErrorStatus()) {
    // A reply without a Set-Cookie header is normal and passes silently; only a header that yields
    // no session cookie is logged.
    if (!handler.session_.AdoptCookie(*transfer) && !transfer->Header("Set-Cookie").empty()) {
      Log("sessionId : Exception the reply sets no session cookie");
    }
    responce(transfer->body);
  } else {
    Log("Intenet error  :  {}", transfer->ErrorText());
    if (state == DELETE_ACC) {
      // A server that answered with an error status, or a redirect that is refused, has said no.
      const bool answered = transfer->error.empty() || transfer->status > 0;
      handler.deleteFailed(answered ? DeleteFailure::kRefused : DeleteFailure::kNoConnection);
    }
  }
  // Comes after responce, so accountCreated is raised before createEnded, and createEnded is
  // raised even if the transfer failed.
  if (state == CREATE_ACC) handler.createEnded();
  // Has to stay last: once back in the pool, this request can be taken by another call, which
  // overwrites its state.
  handler.addHttpRequestbackToPool(*this);
}

void HttpRequest::responce(const std::string& json) {
  HttpRequestHandler& handler = HttpRequestHandler::Instance();
  const Reply reply = Reply::Parse(json);
  if (state == GET_COUNTRY) {
    TarvoConstant::CountryName = reply[Country_ATTRIBUTE].Text().value_or("");
    // This request is not back in the pool yet, so the welcome call gets a different one.
    handler.addHttpRequest(WELCOME_API);
  } else if (state != DELETE_ACC) {
    OnCreateAcc(reply, state == CREATE_ACC);
  } else if (reply[Result_ATTRIBUTE].Present() && !reply.Ok()) {
    Log("The backend refused to delete the account");
    handler.deleteFailed(DeleteFailure::kRefused);
  } else {
    handler.deleteSucceeded();
  }
}

// A refused welcome changes nothing: the profile, the settings and ServerDataLoaded stay as they
// were and accountCreated is not raised.
void HttpRequest::OnCreateAcc(const Reply& resultJson, bool giveCallBack) {
  const std::optional<WelcomeReply> welcome = WelcomeReply::From(resultJson);
  if (!welcome) {
    Log("The backend's welcome was refused or malformed");
    return;
  }
  HttpRequestHandler& handler = HttpRequestHandler::Instance();
  PlayerProfile& profile = PlayerProfile::getInstance();
  // Must run before ApplyProfile, which overwrites the user id being compared. With "41" stored
  // and "57" in the reply, both would read "57" afterwards and the lost account would go
  // unnoticed.
  handler.isDataDeletedFromServer |= welcome->Disowns(profile);
  welcome->ApplyProfile(profile);
  profile.saveData();
  welcome->ApplySettings();
  AdMobSdkManager& ads = AdMobSdkManager::Instance();
  // Without a usable count in the reply the old one stays.
  ads.serverAdCount = welcome->AdCount().value_or(ads.serverAdCount);

  CustomAnalytics::Instance().InitTarvoAnalytics();
  TarvoConstant::ServerDataLoaded = true;
  if (giveCallBack) handler.accountCreated();
}

}  // namespace zorvas

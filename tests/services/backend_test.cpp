/*
 * Drives the backend client through a start, which asks for the country, then the welcome and then
 * analytics, and through deleting the account. The fake server supplies the replies, broken ones
 * included, and the tests read the requests, the settings, the player id and the log. The account
 * and settings carry over from one start to the next within a test, so the order of starts and of
 * some table rows matters.
 */
#include "model/design/purchaser.h"
#include "model/tarvo_constant.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/analytics/custom_analytics.h"
#include "services/backend/http_request_handler.h"
#include "services/backend/player_profile.h"
#include "services/services_fixture.h"

namespace zorvas {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Answer = FakeServer::Answer;

class BackendClient : public ServicesFixture {
 protected:
  static HttpRequestHandler& Client() { return HttpRequestHandler::Instance(); }
};

TEST_F(BackendClient, SendsItsCallsByteForByteWithTheSessionCookie) {
  Welcome("{}");
  // Of the two PHPSESSID cookies the later one wins, its path attribute is dropped, and a=1 is not
  // sent back.
  server_.On("GetCountry.php",
             {.body = "{}", .cookies = {"a=1", "PHPSESSID=old", "PHPSESSID=s3cr3t; path=/"}});
  Start();
  EXPECT_EQ(Body("/util/GetCountry.php"), R"({"appId":6,"secretKey":"Hq4$Lp9&Ve"})");
  // No account is known yet, so this welcome sends -1 along with a name and profile data. The
  // second start sends the account number and leaves those out.
  const FakeServer::Visit welcome = server_.Take("/com/tarvo/api/client/profile/WelcomeAPI.php").at(0);
  EXPECT_EQ(welcome.body, R"({"appId":6,"secretKey":"Hq4$Lp9&Ve","mode":"Guest","userId":"-1","XP":1,)"
                          R"("userName":"UserName","data":{"picUrl":"None","fb_id":"","g_id":""}})");
  EXPECT_EQ(welcome.contentType, "application/json");
  EXPECT_EQ(welcome.cookie, "PHPSESSID=s3cr3t");

  Start();
  Client().addHttpRequest(TARVO_HTTP_STATE::DELETE_ACC);
  Settle();
  EXPECT_EQ(Body("WelcomeAPI.php"),
            R"({"appId":6,"secretKey":"Hq4$Lp9&Ve","mode":"Guest","userId":"48213"})");
  EXPECT_EQ(Body("/com/tarvo/api/client/profile/DeleteProfile.php"),
            R"({"appId":6,"secretKey":"Hq4$Lp9&Ve","userId":"48213"})");
  EXPECT_THAT(LogText(), Not(AnyOf(HasSubstr("Hq4$Lp9&Ve"), HasSubstr("s3cr3t"), HasSubstr("k7Qw2"))));
}

TEST_F(BackendClient, AWelcomeSetsTheSettingsAndTheyOutliveTheRun) {
  // Numbers and flags may come as strings. India is listed twice and its first entry, 2, counts.
  // Short lists are filled up with zeros, so [3] ends as 3, 0, 0, 0.
  Welcome(R"({"APP_VERSION":"1.7","SUPPLY_VALUE":"3","SUPPLY_MAX_LIMIT":8,"AD_COUNT":9,"INHOUSE_ADS":"true",
      "CONTRY_IDS":[{"CN":"Peru","RVC":1},{"CN":"India","RVC":2},{"CN":"India","RVC":3}],"ASSET_BUNDLE_VERSION":[3],
      "UnlockAreaPurchaseValue":[0,10,20],"UnlockAreaPurchaseValueMinDiff":[1],"IAP_PRICE":[0],"IAP_GIFT":[0,77],
      "COMMING_SOON_TEXT":"Later"})");
  Start();
  EXPECT_TRUE(TarvoConstant::ServerDataLoaded && TarvoConstant::IN_HOUSE_AD_ENABLED);
  EXPECT_FALSE(TarvoConstant::TARVO_ANALYTICS_ENABELED);
  EXPECT_EQ(TarvoConstant::CommingSoonText, "Later");
  EXPECT_EQ(AdMobSdkManager::Instance().serverAdCount, 9);

  // This start gets no answer, so the settings checked below are those kept from the earlier one.
  address_ = kDeadAddress;
  Start();
  EXPECT_FALSE(TarvoConstant::ServerDataLoaded);
  EXPECT_FLOAT_EQ(TarvoConstant::ServerAppVersion, 1.7f);
  // SUPPLY_TIME was not in the reply and ends as 0, whereas a value of the wrong type leaves the
  // setting as it was.
  EXPECT_EQ(TarvoConstant::SUPPLIES_TIME, 0);
  EXPECT_EQ(TarvoConstant::SUPPLIES_REWARD, 3);
  EXPECT_EQ(TarvoConstant::CurrentRewardedVideoCount, 2);
  EXPECT_THAT(TarvoConstant::CafeServerAssetBundleVersion, ElementsAre(3, 0, 0, 0));
  EXPECT_THAT(TarvoConstant::UnlockAreaPurchaseValueMinDiff, ElementsAre(1, 0, 0));
  // GEM_PACK_1 gets the 77 at index 1 of IAP_GIFT; GEM_PACK_2 has no entry and gets 0.
  EXPECT_EQ(Purchaser::Instance().getProdcut(PURCHASE_ID::GEM_PACK_1).giftValue, 77);
  EXPECT_EQ(Purchaser::Instance().getProdcut(PURCHASE_ID::GEM_PACK_2).giftValue, 0);
}

// Only an error status is a failure.
TEST_F(BackendClient, AWelcomeWithARedirectThatGoesNowhereIsTaken) {
  for (const int status : {300, 302, 399}) {
    SCOPED_TRACE(status);
    Welcome(R"({"SUPPLY_VALUE":6})", kAccount, status);
    Start();
    EXPECT_TRUE(TarvoConstant::ServerDataLoaded);
    EXPECT_EQ(TarvoConstant::SUPPLIES_REWARD, 6);
  }
}

TEST_F(BackendClient, ABadWelcomeChangesNothing) {
  Welcome(R"({"SUPPLY_VALUE":4})");
  Start();
  // An accepted reply without a profile tells a player who has an account that it is gone. Built
  // on this text, a bad reply that was taken by mistake would show up in isDataDeletedFromServer.
  const std::string disowning = R"({"Result":"OK","Data":{}})";
  // Some of these hold good JSON and fail for another reason: more than 1 MiB of text, 100,000
  // nested brackets, status 500. In the last, the trailing spaces mean that the JSON can be whole
  // although the end of the reply was lost, so parsing alone would not reveal the cut.
  const Answer answers[] = {
      {R"({"Result":"ok","Data":{}})"},
      {"<html>"},
      {std::string(100'000, '[')},
      {R"({"Result":"OK","Data":7})"},
      {R"({"Result":"OK","Data":{"Profile":{"Data":"48213"}}})"},
      {disowning + std::string(1 << 20, ' ')},
      {R"({"Result":"OK","Data":{},"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
      {.body = disowning, .status = 500},
      {.body = disowning + std::string(99, ' '), .fault = FakeServer::Fault::kCutOff},
  };
  for (const Answer& answer : answers) {
    server_.On("WelcomeAPI.php", answer);
    Start();
    SCOPED_TRACE(&answer - answers);
    EXPECT_FALSE(TarvoConstant::ServerDataLoaded || Client().isDataDeletedFromServer);
    EXPECT_EQ(TarvoConstant::SUPPLIES_REWARD, 4);
    EXPECT_EQ(PlayerProfile::getInstance().userid, "48213");
  }
}

TEST_F(BackendClient, SettingsOfTheWrongTypeKeepTheirValues) {
  // 1e300 is a number but far beyond any integer setting, and it is ignored just like the text in
  // SUPPLY_VALUE.
  Welcome(
      R"({"SUPPLY_TIME":1e300,"SUPPLY_VALUE":"many","SUPPLY_MAX_LIMIT":[],"IAP_PRICE":[0],"IAP_GIFT":"x"})");
  Start();
  EXPECT_EQ(TarvoConstant::SUPPLIES_TIME, 10'800'000);
  EXPECT_EQ(TarvoConstant::SUPPLIES_REWARD, 5);
  EXPECT_EQ(TarvoConstant::SUPPLIES_MAX_LIMIT, -1);
  EXPECT_GT(Purchaser::Instance().getProdcut(PURCHASE_ID::GEM_PACK_1).giftValue, 0);
}

TEST_F(BackendClient, OnlyAnotherOrAMissingAccountMeansThatOursIsGone) {
  // Rows build on each other: the second brings the account that the later ones are compared with.
  // The number 48213 matches the same digits as text, and a profile without a usable userId proves
  // nothing. A missing profile means the account is gone but leaves the id in place, while a
  // different id replaces it.
  const struct {
    const char* profile;
    bool gone;
    const char* userId;
  } replies[] = {
      {"null", false, "-1"},  // a new player has nothing to lose
      {kAccount, false, "48213"},
      {R"({"userId":48213})", false, "48213"},
      {R"({"picUrl":"p"})", false, "48213"},
      {R"({"userId":[1]})", false, "48213"},
      {"null", true, "48213"},
      {R"({"userId":"7"})", true, "7"},
  };
  for (const auto& reply : replies) {
    Welcome("{}", reply.profile);
    Start();
    EXPECT_EQ(Client().isDataDeletedFromServer, reply.gone) << reply.profile;
    EXPECT_EQ(PlayerProfile::getInstance().userid, reply.userId) << reply.profile;
  }
}

TEST_F(BackendClient, ADeletionIsDoneUnlessRefusedOrUnanswered) {
  Start();
  std::string outcome;
  Client().deleteSucceeded.Connect([&] { outcome += "done"; });
  const auto failed = [&](DeleteFailure why) {
    outcome += why == DeleteFailure::kRefused ? "refused" : "unanswered";
  };
  Client().deleteFailed.Connect(failed);
  // An error status or a Result of ERROR or false is a refusal, and a status of 403 outweighs a
  // Result of OK. Other complete replies count as done, even text that is not JSON. Unanswered is
  // for a reply that did not arrive whole.
  const std::pair<Answer, const char*> answers[] = {
      {{R"({"Result":"OK"})"}, "done"},
      {{"anything"}, "done"},
      {{R"({"Result":"ERROR","Error":"no"})"}, "refused"},
      {{R"({"Result":false})"}, "refused"},
      {{.body = "{}", .status = 503}, "refused"},
      {{.body = R"({"Result":"OK"})", .status = 403}, "refused"},
      {{.body = "{}", .fault = FakeServer::Fault::kCutOff}, "unanswered"},
      // The server answered, if with a redirect that may not be followed.
      {{.status = 302, .location = std::string(kDeadAddress) + "DeleteProfile.php"}, "refused"},
      // A redirect that goes nowhere is a reply like any other.
      {{.body = "{}", .status = 302}, "done"},
      {{.body = "{}", .status = 399}, "done"},
  };
  for (const auto& [answer, expected] : answers) {
    server_.On("DeleteProfile.php", answer);
    Client().addHttpRequest(TARVO_HTTP_STATE::DELETE_ACC);
    Settle();
    // Taking the text out readies outcome for the next answer. Two signals for one deletion would
    // show as two words run together.
    EXPECT_EQ(std::exchange(outcome, ""), expected) << answer.body << " " << answer.status;
  }
  address_ = kDeadAddress;
  Start();
  // Connected again because of the new start; the single word expected below shows that the
  // earlier connection is no longer heard.
  Client().deleteFailed.Connect(failed);
  Client().addHttpRequest(TARVO_HTTP_STATE::DELETE_ACC);
  Settle();
  EXPECT_EQ(outcome, "unanswered");
}

TEST_F(BackendClient, NoCallTakesItsKeyOrItsCookieToAnotherServer) {
  FakeServer elsewhere;
  elsewhere.On("", {R"({"Result":"OK","Country":"India","userId":5})"});
  const std::string welcomePath = "com/tarvo/api/client/profile/WelcomeAPI.php";
  // Each call waits for the one before, so a refused country or welcome leaves both flags false,
  // while a refused Analytics.php spares the welcome. The redirect within the same server is
  // followed and everything succeeds. The one that leads back to itself has to end as a failure
  // instead of going round without end.
  const struct {
    const char* pathEnd;
    std::string location;
    bool welcomed, analytics;
  } redirects[] = {
      {"GetCountry.php", elsewhere.Address() + "util/GetCountry.php", false, false},
      {"WelcomeAPI.php", elsewhere.Address() + welcomePath, false, false},
      {"Analytics.php", elsewhere.Address() + "Analytics.php", true, false},
      {"GetCountry.php", server_.Address() + "util/Moved.php", true, true},  // the same server
      {"WelcomeAPI.php", server_.Address() + welcomePath, false, false},     // for ever
  };
  for (const auto& redirect : redirects) {
    SCOPED_TRACE(redirect.location);
    Welcome(R"({"ANALYTICS_ENABLE":true})");
    // These good answers come first because the redirect set below replaces one of them. Its
    // status, 307, has a client repeat the request with its body, which is how a key would travel
    // along.
    server_.On("GetCountry.php", {.body = R"({"Country":"India"})", .cookies = {"PHPSESSID=s3cr3t"}});
    server_.On("Moved.php", {R"({"Country":"India"})"});
    server_.On("Analytics.php", {R"({"Result":"OK","userId":77})"});
    // What a refused redirect says is no reply, however good it looks.
    server_.On(redirect.pathEnd, {.body = R"({"Result":"OK","Country":"India","userId":4242})",
                                  .status = 307,
                                  .location = redirect.location});
    Start();
    EXPECT_EQ(TarvoConstant::ServerDataLoaded, redirect.welcomed);
    EXPECT_EQ(CustomAnalytics::Instance().IsAnalyticsStarted, redirect.analytics);
    // The other server has a convincing reply ready, so the flags are not enough: it must not have
    // been visited at all.
    EXPECT_THAT(elsewhere.Take(""), IsEmpty());
  }
  // Only where the redirect leads: its path and query may hold anything.
  const auto origin = [](const FakeServer& server) {
    return server.Address().substr(0, server.Address().size() - 1);
  };
  // The line break straight after the second origin proves that the path was left out of the log.
  EXPECT_THAT(LogText(),
              HasSubstr("Refused the redirect from " + origin(server_) + " to " + origin(elsewhere) + "\n"));
}

}  // namespace
}  // namespace zorvas

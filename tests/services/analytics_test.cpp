/*
 * Checks what the analytics client puts on the wire and what the log may show of it. A test sets
 * the fake server's answers, starts the game, which asks for a profile, and then logs events and
 * lets them arrive. Requests are read back from the server and compared as text, and in the log
 * keys and session cookies must appear as ***.
 */
#include <nlohmann/json.hpp>

#include "model/tarvo_constant.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/custom_analytics.h"
#include "services/services_fixture.h"

namespace zorvas {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Analytics : public ServicesFixture {
 protected:
  // India's RVC of 3 is the video allowance that the last test counts with. The profile reply
  // carries userId 77 and the cookie that later calls send back.
  Analytics() {
    Welcome(R"({"ANALYTICS_ENABLE":true,"CONTRY_IDS":[{"CN":"India","RVC":3}]})");
    server_.On("Analytics.php", {.body = R"({"Result":"OK","userId":77})", .cookies = {"PHPSESSID=s3cr3t"}});
  }

  static CustomAnalytics& Client() { return CustomAnalytics::Instance(); }

  // The title and parameters of the event just fired, as they went over the wire.
  std::string SentEvent() {
    Settle();
    auto body = nlohmann::ordered_json::parse(Body("FireEvent.php"));
    for (const char* key : {"snapShotParams", "appId", "secretKey", "userId"}) body.erase(key);
    std::string text;
    for (const auto& [key, value] : body.items())
      text += key == "eventName" ? value.dump() : " " + key + "=" + value.dump();
    return text;
  }
};

TEST_F(Analytics, SendsItsCallsByteForByte) {
  const std::string opening = R"({"appId":6,"secretKey":"Ra8%Tn3*Yu","gameAliveUserId":48213,)";
  const std::string device =
      R"("deviceId":"headless","advtId":"None","referrer":"Organic","utm_source":"Organic","utm_term":"Organic",)"
      R"("utm_content":"Organic","utm_campaign":"Organic","resolution":"1280x720","deviceModel":"Headless",)"
      R"("appVersion":"1.6")";
  Start();
  EXPECT_EQ(Body("/com/tarvo/analytics/client/profile/CreateProfileAnalytics.php"),
            opening + R"("android_notificaion_id":"None",)" + device + "}");
  // The first start was given userId 77, so this one updates that profile instead of creating
  // another.
  Start();
  EXPECT_EQ(Body("UpdateOrGetAnalytics.php"),
            opening + R"("userId":77,)" + device + R"(,"android_notificaion_id":"None"})");

  Client().logSinkEvent(CustomAnalytics::Coins_Key, 3000.0, "PurchaseArea");
  Client().CloseSession();
  Settle();
  EXPECT_EQ(Body("FireEvent.php"),
            R"({"eventName":"Sink_Coins","snapShotParams":false,"Coins":3000,"Time":1704110399000,)"
            R"("SourceLoc":"PurchaseArea","appId":6,"secretKey":"Ra8%Tn3*Yu","userId":77})");
  // The closing call names no user in its body and carries the session in its cookie.
  const FakeServer::Visit close = server_.Take("CloseSession.php").at(0);
  EXPECT_EQ(close.body, "{}");
  EXPECT_EQ(close.cookie, "PHPSESSID=s3cr3t");
}

TEST_F(Analytics, EventsCarryTheirParametersInOrder) {
  Start();
  AnalyticsData::getInstance().lastLevelIndex = 4;
  AnalyticsData::getInstance().lastAreaIndex = 2;
  std::vector<std::string> engineKeys;
  // Listeners to eventLogged get a shorter list than the server does: area, customers served, day
  // and supplies are among those left out.
  Client().eventLogged.Connect([&](const std::string&, const CustomAnalytics::Parameters& parameters) {
    for (const auto& parameter : parameters) engineKeys.push_back(parameter.first);
  });

  // The arguments begin with level 4, 6 replays, 3 stars, 210 coins made against a target of 200,
  // and 8 customers served out of 9.
  Client().logLevelCompleteEvent(4, 6, 3, 210, 200, 8, 9, false);
  EXPECT_EQ(SentEvent(),
            R"("Level Completed" Level_Index=4 Xp=1 Area_Index=2 Coins_Made=210 Coins_Target=200 )"
            "Stars=3 Customer_Served=8 Max_Customer_To_Serve=9 PhyscialDay=1 Total_Gems=50 "
            "Total_Coins=500 Replay=6 Supplies=5 HasEverMadePurchase=false Total_Purchases=0");
  EXPECT_THAT(engineKeys, ElementsAre("Level_Index", "Xp", "Coins_Made", "Coins_Target", "Stars",
                                      "Total_Gems", "Total_Coins", "Replay", "Total_Purchases"));
  Client().logRecipeUpgradeEvent(7, 2, 150, "Coin");
  EXPECT_EQ(SentEvent(),
            R"("Recipe Upgraded" Max_Level_Unlocked=1 Xp=1 Area_Index=2 Total_Gems=50 Total_Coins=500 )"
            R"(Item_Id=7 Upgrade_Index=2 Upgrade_Price=150 Upgrade_Currency="Coin")");
  // Takes no arguments, so level 4 and area 2 come from the AnalyticsData fields set above.
  Client().logSupplyRefilledEvent();
  EXPECT_EQ(SentEvent(), R"("Supply Refilled" Level_Index=4 Area_Index=2 Total_Coins=500 Total_Gems=50)");
}

TEST_F(Analytics, NothingIsSentWhenSwitchedOffOrWithoutAProfile) {
  server_.On("Analytics.php", {R"({"Result":"NO"})"});
  // Switched on, the profile is asked for once and refused; switched off, it is not asked for at
  // all. Either way no event or closing call may follow, though the log still has the event.
  for (const bool enabled : {true, false}) {
    Welcome(enabled ? R"({"ANALYTICS_ENABLE":true})" : "{}");
    Start();
    Client().GameStarted();
    Client().CloseSession();
    Settle();
    EXPECT_EQ(server_.Take("Analytics.php").size(), enabled ? 1u : 0u);
    EXPECT_TRUE(server_.Take("FireEvent.php").empty() && server_.Take("CloseSession.php").empty());
  }
  EXPECT_THAT(LogText(), HasSubstr(R"(Event Game Started {"Xp":1})"));
}

TEST_F(Analytics, FailuresAreLoggedWithoutTheKeyOrTheCookie) {
  Start();
  // A complete but bad reply is logged by its own text, a cut off one by the request that went
  // unreported.
  for (const auto fault : {FakeServer::Fault::kNone, FakeServer::Fault::kCutOff}) {
    server_.On("FireEvent.php", {.body = "Bad key Ra8%Tn3*Yu in session s3cr3t", .fault = fault});
    Client().GameStarted();
    Settle();
  }
  // The 36 bytes are the reply's length before masking; the text after the colon is shorter.
  EXPECT_THAT(LogText(), HasSubstr("Analytics not reported 36 bytes: Bad key *** in session ***"));
  EXPECT_THAT(LogText(), HasSubstr(R"(Analytics not reported {"eventName":"Game Started")"));
  EXPECT_THAT(LogText(), Not(AnyOf(HasSubstr("Ra8%Tn3*Yu"), HasSubstr("s3cr3t"))));
}

// Writing out a reply that deep for the log would overflow the stack; it is a reply that does not parse.
TEST_F(Analytics, AReplyNestedDeeperThanAnyIsNotUnderstood) {
  // The brackets balance, so the reply is valid JSON and depth alone decides: 10 levels are read,
  // 100,000 are not. The good start comes first to show that a later one can take the flag back.
  const auto nested = [](int depth) {
    return R"({"Result":"OK","userId":77,"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
  };
  server_.On("Analytics.php", {.body = nested(10)});
  Start();
  ASSERT_TRUE(Client().IsAnalyticsStarted);
  server_.On("Analytics.php", {.body = nested(100'000)});
  Start();
  EXPECT_FALSE(Client().IsAnalyticsStarted);
}

TEST_F(Analytics, NoLineHoldsASecretWhoeverWritesIt) {
  server_.On("GetCountry.php", {.body = R"({"Country":"India"})", .cookies = {"PHPSESSID=b4ck3nd"}});
  Start();
  const std::string secrets[] = {"Hq4$Lp9&Ve", "Ra8%Tn3*Yu", "b4ck3nd", "s3cr3t", "k7Qw2"};
  std::string quoted;
  // The letters x and y touch each secret, so masking has to work inside a word. Bad and the five
  // of these make 3 + 15 + 38 = 56 bytes.
  for (const std::string& secret : secrets) quoted += " x" + secret + "y";
  server_.On("FireEvent.php", {"Bad" + quoted});
  Client().GameStarted();
  Settle();
  for (const std::string& secret : secrets) Log("Later {}", secret);  // any line yet to be written

  const std::string log = LogText();
  for (const std::string& secret : secrets) EXPECT_THAT(log, Not(HasSubstr(secret)));
  EXPECT_THAT(log, HasSubstr("Analytics not reported 56 bytes: Bad x***y x***y x***y x***y x***y"));
  EXPECT_THAT(log, HasSubstr("Later ***"));
}

TEST_F(Analytics, EveryCookieOfAnySpellingIsMaskedAndSoAreEscapedSecrets) {
  // The space and the tab are no part of the secret; the bare word has to be masked wherever it
  // turns up.
  server_.On("GetCountry.php",
             {.body = R"({"Country":"India"})", .cookies = {"PHPSESSID= sp4ced\t; path=/"}});
  Start();
  // A later cookie, in quotes, after the session has begun.
  server_.On("FireEvent.php",
             {.body = R"({"Result":"Bad","echo":"\u0048q4$Lp9&Ve Hq4%24Lp9%26Ve sp4ced l4ter"})",
              .cookies = {R"(PHPSESSID="l4ter")"}});
  Client().GameStarted();
  Settle();
  Client().GameStarted();
  Settle();
  const std::string log = LogText();
  for (const char* secret : {"sp4ced", "l4ter", "Hq4$Lp9&Ve", "Hq4%24Lp9%26Ve"}) {
    EXPECT_THAT(log, Not(HasSubstr(secret)));
  }
  EXPECT_THAT(log, HasSubstr(R"("echo":"*** *** *** ***")"));
}

TEST_F(Analytics, TheVideoAllowanceRefillsOnceForEachDaySinceTheFirstStart) {
  Start();
  // The hours add up: 23, 36 and 37 hours after the first start give days 1, 2 and 2. One video is
  // used before each start, so 3 becomes 2, day 2 refills it to 3, and a second start that day
  // leaves 2. The last row lies 63 hours before the first start, which gives day -1 and no refill,
  // so 1 is left.
  const struct { int hoursLater, day, videos; } starts[] = {{23, 1, 2}, {13, 2, 3}, {1, 2, 2}, {-100, -1, 1}};
  for (const auto& start : starts) {
    TarvoConstant::UseVideo();
    WallClock().Advance(start.hoursLater * 3600);
    Start();
    EXPECT_EQ(AnalyticsData::getInstance().PhysicalDay, start.day);
    EXPECT_EQ(AnalyticsData::getInstance().dayGap, 0);
    EXPECT_EQ(TarvoConstant::CurrentRewardedVideoCount, start.videos);
  }
}

}  // namespace
}  // namespace zorvas

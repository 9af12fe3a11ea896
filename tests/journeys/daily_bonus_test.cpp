/*
 * Plays the daily bonus over chosen days on one set of stored files, so a later start in a test
 * sees what earlier ones saved. A test prepares the player, starts the game with the clock set to
 * a day, and compares the coins with those the player began with plus boxes from the content
 * table. Starting again first ends the game that is running, so two starts in a row also check
 * that the earlier run closed cleanly.
 */
#include "journeys/journey.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace zorvas {
namespace {

class DailyBonus : public Journey {
 protected:
  static constexpr int kCoins = Player{}.coins;

  void StartOnDay(int day, std::vector<std::string> flags = {}) {
    // Day 1 is the moment that Journey::Start uses by default, so the run inside SavePlayer
    // happens on day 1 too.
    constexpr int64_t kFirstNoon = 1'780'401'600;
    flags.insert(flags.end(), {"--now", std::to_string(kFirstNoon + (day - 1) * platform::kSecondsPerDay)});
    Start(flags);
    ReachMap();
  }

  // Turns down the video, if one is offered.
  void Claim() {
    Do("tap DailyClaim; wait 0.5");
    if (!CanTap("CongratulationsOk")) Do("back; wait 0.5");
  }

  // Days count from 1 and the table from 0, so Box(2) reads entry 1.
  static int Box(int day) {
    const auto table = platform::ReadFile(ZORVAS_SOURCE_DIR "/content/tables/daily_bonus.json");
    return Json::parse(table.bytes)["coins"][day - 1];
  }
};

TEST_F(DailyBonus, TheSecondDayPaysItsBoxOnceAndOnlyWithTheServersTime) {
  SavePlayer();
  StartOnDay(1);
  EXPECT_FALSE(CanTap("DailyClaim")) << "the first day waits for the third level";
  StartOnDay(2, {"--offline"});
  EXPECT_FALSE(CanTap("DailyClaim"));

  StartOnDay(2);
  Claim();
  Do("tap CongratulationsOk; wait 0.8; back; wait 3");
  EXPECT_EQ(State()["coins"], kCoins + Box(2));

  StartOnDay(2);
  EXPECT_FALSE(CanTap("DailyClaim"));
  EXPECT_EQ(State()["coins"], kCoins + Box(2));
}

TEST_F(DailyBonus, BackingOutOfTheFirstDayStillPaysIt) {
  SavePlayer({.chawlLevelsWon = 2});
  StartOnDay(1);
  Do("back; wait 0.5");
  EXPECT_TRUE(CanTap("CongratulationsOk"));
  Do("back; wait 3");
  EXPECT_EQ(State()["coins"], kCoins + Box(1));
}

TEST_F(DailyBonus, QuittingInFrontOfItsPopupsPaysWhatWasWon) {
  SavePlayer({.chawlLevelsWon = 2});
  StartOnDay(1);
  Quit();
  StartOnDay(2);
  EXPECT_EQ(State()["coins"], kCoins + Box(1));

  Do("tap DailyClaim; wait 0.5; tap ExtraRewardWatch; wait 7");
  Quit();
  StartOnDay(2);
  EXPECT_EQ(State()["coins"], kCoins + Box(1) + 100);
}

TEST_F(DailyBonus, ItTakesTurnsWithThePromotionAndAnOfferThatAreAlsoDue) {
  SavePlayer({.chawlLevelsWon = 2});
  Patch("settings.json", {{"ENTRY_FOR_STORING_DAY_COUNTER", "1"},
                          {"REWARD_TIME_SERVER", "1000"},
                          {"BRASSWICK_ADS_COUNT", 1},
                          {"IS_KOVI_PACK_WAIT_TIME_START", "True"},
                          {"REWARD_TIME_SERVER_Starter Pack Wait Time", "1000"}});
  StartOnDay(1);
  // Each back must close one popup and bring up the next, so the order of the names matters.
  for (const char* button : {"PromotionClose", "DailyClaim", "CongratulationsOk", "TakeKovisPack"}) {
    ASSERT_TRUE(CanTap(button)) << button;
    Do("back; wait 0.6");
  }
  EXPECT_TRUE(CanTap("SaleButton"));
}

TEST_F(DailyBonus, LaterDaysPayTheLastBox) {
  SavePlayer();
  // The stored counter makes this a later day, not the argument of StartOnDay: it holds 8, and the
  // pay expected is Box(6).
  Patch("settings.json", {{"ENTRY_FOR_STORING_DAY_COUNTER", "8"}, {"REWARD_TIME_SERVER", "1000"}});
  StartOnDay(1);
  Claim();
  Do("tap CongratulationsOk; wait 4");
  EXPECT_EQ(State()["coins"], kCoins + Box(6));
  EXPECT_FALSE(CanTap("CongratulationsOk"));
}

}  // namespace
}  // namespace zorvas

/*
 * Checks the countdowns behind supplies, offers and packs by moving a pinned wall clock and
 * comparing texts, remaining times and supplies. Offer tests first open a gate and start its
 * countdown, then let time pass with Restart or the clock. A countdown's start is kept in the
 * settings under a REWARD_TIME_SERVER_ key, so it runs on across restarts and some tests read or
 * overwrite that key. Reading a text can itself change the state, so the order of reads matters.
 */
#include "model/constant.h"
#include "model/stored.h"
#include "model/tarvo_constant.h"
#include "model/time/shared_clock.h"
#include "model/time/timer_rewards_engine.h"
#include "model/util.h"
#include "support/model_fixture.h"

namespace zorvas {
namespace {

using enum Countdown;

// In seconds, while the clock and the stored starts count milliseconds; hence the factors of 1000
// below.
constexpr int kHour = 3600;

class CountdownTest : public ModelFixture {
 protected:
  static TimerRewardsEngine& Countdowns() { return TimerRewardsEngine::Instance(); }
  static std::string Text(Countdown id) { return Countdowns().getCurrentTimeText(id); }
  static void Open(bool& gate, Countdown id) {
    Constant::StoreOfferFlag(gate, true);
    Countdowns().initRewardTimer(id);
  }
};

TEST_F(CountdownTest, TheClockCountsLocalTimeFromOneSecondPastTheEpoch) {
  WallClock().PinZone(5 * kHour + 1800);
  const int64_t expected = (kFirstLaunch + 5 * kHour + 1800 - 1) * 1000;
  EXPECT_EQ(SharedClock::getSystemCurrentMillis(), expected);
  EXPECT_EQ(SharedClock::ToCivil(expected), (platform::CivilTime{2024, 1, 1, 17, 30, 0}));
  // The argument is 100 seconds past now, and the clock runs one second behind, which makes 101.
  EXPECT_EQ(SharedClock::getDiffernceFromServerTime(kFirstLaunch + 100), 101);
  EXPECT_FALSE(Util::isWeekend());

  // Monday 17:30 less 18 hours is Sunday 23:30 on the server's clock, so the weekend follows the
  // server while the system clock stays put.
  SharedClock::DifferenceTime = -18 * kHour;
  EXPECT_EQ(SharedClock::getServerCurrentMillis(), expected - 18 * kHour * 1000);
  EXPECT_EQ(SharedClock::getSystemCurrentMillis(), expected);
  EXPECT_TRUE(Util::isWeekend());
}

TEST_F(CountdownTest, OnlyTheSuppliesRunAtFirstAndTheyResumeAfterARestart) {
  EXPECT_EQ(Settings().GetString("REWARD_TIME_SERVER_supplies"), std::to_string((kFirstLaunch - 1) * 1000));
  EXPECT_EQ(Text(ENERGY), "Full");
  EXPECT_EQ(Text(STARTER_PACK), "Fetching");
  Progress().SubEnergy(2);
  // The supplies take three hours: 3:00:00 less 1:00:05 leaves 1:59:55.
  Restart(kHour + 5);
  EXPECT_EQ(Text(ENERGY), "01:59:55");
  EXPECT_EQ(Progress().ENERGY(), 3);
}

TEST_F(CountdownTest, ALongAbsenceRefillsOnce) {
  TarvoConstant::SUPPLIES_REWARD = 2;
  TarvoConstant::SaveData();
  Progress().SubEnergy(5);
  // Ten hours span three whole lengths of three hours, yet only one reward of 2 is paid, and a
  // full countdown starts at the return.
  Restart(10 * kHour);
  EXPECT_EQ(Progress().ENERGY(), 2);
  EXPECT_EQ(Text(ENERGY), "03:00:00");
  EXPECT_EQ(Settings().GetString("isFirstTimeClaimed"), "True");
}

TEST_F(CountdownTest, AnEmptyRefillOfNoLengthDoesNotKeepWritingTheSettings) {
  // With no length the countdown is over at every look, and with no reward the supplies stay
  // empty; storing a new start each time would write the settings without end.
  TarvoConstant::SUPPLIES_TIME = TarvoConstant::SUPPLIES_REWARD = 0;
  TarvoConstant::SaveData();
  Progress().SubEnergy(5);
  Restart(1);
  const std::string start = Settings().GetString("REWARD_TIME_SERVER_supplies");
  WallClock().Advance(1);
  Text(ENERGY);
  EXPECT_EQ(Settings().GetString("REWARD_TIME_SERVER_supplies"), start);
}

TEST_F(CountdownTest, ARefillThatFoundFullSuppliesWaitsForTheNextNeed) {
  WallClock().Advance(3 * kHour + 1);
  EXPECT_EQ(Text(ENERGY), "Full");
  EXPECT_TRUE(Countdowns().isRewardAvaiable(ENERGY));
  // The refill found 5 of 5 and stayed due, so 5 - 3 = 2 is back at 5 without any further wait.
  Progress().SubEnergy(3);
  EXPECT_EQ(Text(ENERGY), "00:00");
  EXPECT_EQ(Progress().ENERGY(), 5);
}

TEST_F(CountdownTest, TheTextFitsTheTimeLeft) {
  Open(Constant::IS_LIMITED_OFFER_PACK_OPENED, LIMITED_OFFER_TIME);
  Open(Constant::IS_KOVI_PACK_WAIT_TIME_START, KOVI_PACK_WAIT_TIME);
  // The offer lasts 48 hours: after 18 the remaining 30 read as 1 day, and 25 hours less 5:09
  // leaves 23:05:09. The last two rows share one moment, since the first reading after the end
  // shows zeros and only the next says Available; their order matters.
  const struct {
    int elapsed;
    Countdown id;
    const char* text;
  } cases[] = {{0, LIMITED_OFFER_TIME, "2 days"},
               {1, KOVI_PACK_WAIT_TIME, "59:59"},
               {18 * kHour, LIMITED_OFFER_TIME, "1 day"},
               {25 * kHour - 309, LIMITED_OFFER_TIME, "23:05:09"},
               {50 * kHour, LIMITED_OFFER_TIME, "00:00:00"},
               {50 * kHour, LIMITED_OFFER_TIME, "Available"}};
  for (const auto& row : cases) {
    WallClock().Pin(kFirstLaunch + row.elapsed);
    EXPECT_EQ(Text(row.id), row.text);
  }
}

// A start ahead of the clock was stored before the clock was set back. Whatever the countdown and however far
// ahead, it starts again from now and so waits no longer than its length.
TEST_F(CountdownTest, AStartAheadOfTheClockStartsAgainFromNow) {
  constexpr int64_t kMs = 1000;
  constexpr int64_t kMonth = 30 * 24 * kHour * kMs;
  Progress().SubEnergy(2);
  Open(Constant::IS_LIMITED_OFFER_PACK_OPENED, LIMITED_OFFER_TIME);
  Open(Constant::IS_UNLIMITED_SUPPLY_1H_OPEN, UNLIMITED_SUPPLY_1H);
  const int64_t now = SharedClock::getSystemCurrentMillis();
  const struct {
    const char* key;
    Countdown id;
  } countdowns[] = {{"REWARD_TIME_SERVER_supplies", ENERGY},
                    {"REWARD_TIME_SERVER_Limited Pack", LIMITED_OFFER_TIME},
                    {"REWARD_TIME_SERVER_1H Unlimited Supplies", UNLIMITED_SUPPLY_1H}};
  const struct {
    int64_t aheadOfNow;
    int64_t elapsed;  // what the countdown counts as gone by
  } starts[] = {{-1800 * kMs, 1800 * kMs},
                {0, 0},
                {1, 0},
                {kMonth, 0},
                {253'402'300'799'000 - now, 0},  // the end of the year 9999
                {999'999'999'999'999 - now, 0},
                {2'000'000'000'000'000 - now, 0}};  // no time at all: a new start
  for (const auto& countdown : countdowns) {
    for (const auto& start : starts) {
      SCOPED_TRACE(testing::Message() << countdown.key << " " << start.aheadOfNow);
      Store(countdown.key, now + start.aheadOfNow);
      Restart();
      const int64_t length = Countdowns().getCurrecyTime(countdown.id);
      EXPECT_EQ(Countdowns().getRemainingTime(countdown.id), length - start.elapsed);
      int64_t stored = 0;
      ASSERT_TRUE(ReadStored(countdown.key, stored));
      // The corrected start must be written back too, or the next launch would meet the same
      // future time.
      EXPECT_EQ(stored, now - start.elapsed);
    }
  }

  // And while the game runs.
  WallClock().Pin(kFirstLaunch - 30 * 24 * kHour);
  Step();
  for (const auto& countdown : countdowns) {
    EXPECT_EQ(Countdowns().getRemainingTime(countdown.id), Countdowns().getCurrecyTime(countdown.id));
  }
  EXPECT_EQ(Text(LIMITED_OFFER_TIME), "2 days");
}

TEST_F(CountdownTest, ClaimingRestartsOnlyWhileTheGateIsOpen) {
  Open(Constant::IS_KOVIS_PACK_OPENED, KOVI_OFFER_TIME);
  // Nine hours outlast the 8-hour offer. Claiming with the gate open starts the 8 hours afresh;
  // claiming after it closes removes the stored start.
  Restart(9 * kHour);
  EXPECT_EQ(Text(KOVI_OFFER_TIME), "Available");
  Countdowns().rewardClaimed(KOVI_OFFER_TIME);
  EXPECT_EQ(Text(KOVI_OFFER_TIME), "08:00:00");

  Constant::IS_KOVIS_PACK_OPENED = false;
  Countdowns().rewardClaimed(KOVI_OFFER_TIME);
  EXPECT_EQ(Text(KOVI_OFFER_TIME), "Fetching");
  EXPECT_FALSE(Settings().HasKey("REWARD_TIME_SERVER_Kovi's Pack"));
}

TEST_F(CountdownTest, UnlimitedSuppliesCountAsFullWhileTheyLast) {
  Progress().SubEnergy(5);
  Open(Constant::IS_UNLIMITED_SUPPLY_2H_OPEN, UNLIMITED_SUPPLY_2H);
  // Supplies stand at 0 here, so only the 2-hour offer makes them full. One second past it, at
  // 2:00:01, the three-hour refill is not yet due and cannot blur the result.
  Restart(kHour);
  EXPECT_TRUE(Progress().IsEnergyFull());
  Restart(kHour + 1);
  EXPECT_FALSE(Progress().IsEnergyFull());
}

}  // namespace
}  // namespace zorvas

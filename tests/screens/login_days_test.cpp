/*
 * Moves a fake wall clock and checks which login day the reward engine reports. CheckAfter()
 * advances the clock, clears the last report and runs a check, whose answer comes back through
 * showReward(), so silence reads as kNothing.
 */
#include <vector>

#include "menus/daily/reward_engine.h"
#include "support/model_fixture.h"

namespace zorvas {
namespace {

class LoginDays : public ModelFixture, public RewardCallBack {
 protected:
  static constexpr double kHour = 3600;
  static constexpr double kDay = 24 * kHour;
  static constexpr int kNothing = 0;

  // The day that a check reports after the clock has moved that far.
  int CheckAfter(double seconds, RewardEngine& engine) {
    WallClock().Advance(seconds);
    reported_ = kNothing;
    engine.checkReward(*this, true);
    return reported_;
  }

 private:
  void showReward(int day) override { reported_ = day; }

  int reported_ = kNothing;
};

TEST_F(LoginDays, CountOnceForEachLaterCalendarDate) {
  // The moves add up from row to row. After the clock is set back two days, one day forward is
  // still earlier than the latest date seen, yet it counts as day 6: the comparison is with the
  // last check.
  const struct {
    const char* when;
    double seconds;
    int day;
  } starts[] = {
      {"the first start, at noon on 1 January", 0, 1},
      {"the same evening", 11.5 * kHour, kNothing},
      {"just past midnight", kHour, 2},
      {"after three days away", 3 * kDay, 3},
      {"the same day of the next month", 31 * kDay, 4},
      {"the same date a year on", 366 * kDay, 5},
      {"with the clock set back", -2 * kDay, kNothing},
      {"the day after that", kDay, 6},
  };
  for (const auto& start : starts) {
    // A new engine stands for a new run, since one engine reports only once.
    RewardEngine engine;
    EXPECT_EQ(CheckAfter(start.seconds, engine), start.day) << start.when;
  }
}

TEST_F(LoginDays, FollowTheServersClockAndAreReportedOnceARun) {
  RewardEngine running;
  EXPECT_EQ(CheckAfter(0, running), 1);
  EXPECT_EQ(CheckAfter(kDay, running), kNothing);

  RewardEngine restarted;
  // The offset cancels the day that the device's clock gains, so the date equals that of the
  // previous check.
  SharedClock::DifferenceTime = -kDay;
  EXPECT_EQ(CheckAfter(kDay, restarted), kNothing) << "only the device's clock has moved";
}

}  // namespace
}  // namespace zorvas

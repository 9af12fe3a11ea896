#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/singleton.h"
#include "model/ids/named_enum.h"

namespace zorvas {

ZORVAS_NAMED_ENUM(Countdown, 0, ENERGY, STARTER_PACK, KOVI_PACK_WAIT_TIME, KOVI_OFFER_TIME,
                  LIMITED_OFFER_TIME, NEXT_LIMITED_OFFER_WAIT_TIME, UNLIMITED_SUPPLY_1H, UNLIMITED_SUPPLY_2H,
                  UNLIMITED_SUPPLY_3H);

// STATUS_LOADING is "not started". Nothing gives STATUS_ERROR while the countdowns run on the device's own
// clock.
ZORVAS_NAMED_ENUM(CountdownStatus, 0, STATUS_LOADING, STATUS_ERROR, STATUS_AVAIABLE_TO_CLAIM,
                  STATUS_PROGRESS);

// The countdowns of the supplies refill and the timed offers. Each keeps its start in the settings store, so
// it runs on while the game is closed. All but the supplies have a gate, an offer flag of Constant, and start
// only while it is set. That one has run out is noticed when it is resumed or its text is asked for.
class TimerRewardsEngine : public Singleton<TimerRewardsEngine> {
 public:
  using enum Countdown;
  using enum CountdownStatus;

  TimerRewardsEngine();

  // Reads the offer flags, then starts or resumes every countdown from what is stored.
  void LoadTimerRewardEngine();
  // Starts or resumes it, if its gate allows.
  void initRewardTimer(Countdown id);
  // Ends it, and starts it anew if its gate allows.
  void rewardClaimed(Countdown id);

  // The time left, or a word for its status. For the supplies this also makes the refill that is due.
  std::string getCurrentTimeText(Countdown id);
  // In milliseconds; negative once it has run out.
  int64_t getRemainingTime(Countdown id) const;
  // Its whole length in milliseconds.
  int64_t getCurrecyTime(Countdown id) const;

  CountdownStatus getStatus(Countdown id) const { return runs_.at(ToInt(id)).status; }
  bool isRewardAvaiable(Countdown id) const { return getStatus(id) == STATUS_AVAIABLE_TO_CLAIM; }
  bool IsFirstTimeClaimed() const { return isFirstTimeClaimed_; }

  // Refills the supplies when that is the countdown.
  void timerCompleted(Countdown id);

  static std::string getconvertToTwo(std::string text);

 protected:
  void OnStart() override { LoadTimerRewardEngine(); }
  // Also while the game runs, the clock may be set back.
  void OnUpdate() override;

 private:
  struct Run {
    CountdownStatus status = STATUS_LOADING;
    int64_t rewardStartTimer = 0;  // a SharedClock value
  };

  Run& RunOf(Countdown id) { return runs_.at(ToInt(id)); }
  void StartAgainIfAhead(Countdown id);
  void FinishIfDue(Countdown id);
  std::string RemainingText(Countdown id) const;

  std::array<Run, 9> runs_;
  // Taken once, so that a welcome reply does not stretch a refill that is under way.
  int64_t suppliesTime_;
  bool isFirstTimeClaimed_ = false;
};

}  // namespace zorvas

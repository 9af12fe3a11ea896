#pragma once

#include <cstdint>

#include "model/time/shared_clock.h"

namespace zorvas {

// Whoever hears the outcome of a login-day check.
class RewardCallBack {
 public:
  virtual void showReward(int day) = 0;
  // No new day has begun.
  virtual void nothingRetured() {}

 protected:
  virtual ~RewardCallBack() = default;
};

// Counts the calendar days on which the game was started. Days in between neither count nor reset it. It
// reports at most one day in its life, however many checks run.
class RewardEngine : public SharedClock {
 public:
  static constexpr char ENTRY_FOR_STORING_DAY_COUNTER[] = "ENTRY_FOR_STORING_DAY_COUNTER";
  static constexpr char ENTRY_FOR_STORING_SERVER_TIME[] = "REWARD_TIME_SERVER";
  static constexpr char ENTRY_FOR_STORING_DAY_SERVER[] = "ENTRY_FOR_STORING_DAY_SERVER";

  // With `updateDatabase` the counter and the time of this check are stored.
  void checkReward(RewardCallBack& callBack, bool updateDatabase);
  // The day of the month of a clock value.
  static int getDay(int64_t serverTime);

 private:
  static constexpr int kNone = -1;

  // Clock values and days of the month: of the check before, and of this one.
  struct Dates {
    int64_t serverStoredTime = kNone;
    int serverStoredDay = kNone;
    int64_t currentServerDate = kNone;
    int today = kNone;
  };

  static Dates storeAndUpdateDatesFromServer(bool updateDatabase);

  bool isRewardShown = false;
};

}  // namespace zorvas

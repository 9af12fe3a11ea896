#include "menus/daily/reward_engine.h"

#include <utility>

#include "model/stored.h"
#include "platform/log.h"

namespace zorvas {
namespace {

constexpr int kNone = -1;

bool OnSameDate(int64_t first, int64_t second) {
  const platform::CivilTime a = SharedClock::ToCivil(first);
  const platform::CivilTime b = SharedClock::ToCivil(second);
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

int RewardEngine::getDay(int64_t serverTime) {
  const int day = ToCivil(serverTime).day;
  Log("Get Current Day {}", day);
  return day;
}

void RewardEngine::checkReward(RewardCallBack& callBack, bool updateDatabase) {
  int daysCounter = kNone;
  if (ReadStored(ENTRY_FOR_STORING_DAY_COUNTER, daysCounter)) Log("Stored Day Count {}", daysCounter);

  int64_t serverStoredTime = kNone;
  int serverStoredDay = kNone;
  if (ReadStored(ENTRY_FOR_STORING_SERVER_TIME, serverStoredTime)) {
    ReadStored(ENTRY_FOR_STORING_DAY_SERVER, serverStoredDay);
    Log("Stored Day {}", serverStoredDay);
  }

  const StoreBatch batch;
  const int64_t currentServerDate = getServerCurrentMillis();
  const int today = getDay(currentServerDate);
  if (updateDatabase) {
    Store(ENTRY_FOR_STORING_SERVER_TIME, currentServerDate);
    Store(ENTRY_FOR_STORING_DAY_SERVER, today);
  }

  if (daysCounter < 1) {
    daysCounter = 1;
  } else if (serverStoredTime != kNone) {
    Log("Compare Stored Day {}", serverStoredDay);
    Log("Compare Current Day {}", today);
    if (currentServerDate <= serverStoredTime || OnSameDate(serverStoredTime, currentServerDate)) {
      callBack.nothingRetured();
      return;
    }
    ++daysCounter;
  }
  if (updateDatabase) Store(ENTRY_FOR_STORING_DAY_COUNTER, daysCounter);
  if (!std::exchange(isRewardShown, true)) callBack.showReward(daysCounter);
}

}  // namespace zorvas

/*
 * Compares the server's date with the one stored by the check before and raises a stored counter
 * when the date has moved on. checkReward reads the counter, has the dates read and replaced, and
 * answers through the callback.
 */
#include "menus/daily/reward_engine.h"

#include <limits>
#include <utility>

#include "model/stored.h"
#include "platform/log.h"

namespace zorvas {
namespace {

// Goes by calendar dates, not by hours passed: 23:59 to 00:01 is a later date, 00:01 to 23:59 is
// not. A clock that stands still or has gone back never counts.
bool IsOnLaterDate(int64_t now, int64_t before) {
  if (now <= before) return false;
  const platform::CivilTime a = SharedClock::ToCivil(now);
  const platform::CivilTime b = SharedClock::ToCivil(before);
  return a.year != b.year || a.month != b.month || a.day != b.day;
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

  // One write, or a crash in between would store today's date without counting it.
  const StoreBatch batch;
  const Dates dates = storeAndUpdateDatesFromServer(updateDatabase);
  // A missing counter starts at 1 without comparing dates. A valid counter without a stored time
  // is reported unchanged.
  if (daysCounter < 1) {
    daysCounter = 1;
  } else if (dates.serverStoredTime != kNone) {
    Log("Compare Stored Day {}", dates.serverStoredDay);
    Log("Compare Current Day {}", dates.today);
    if (!IsOnLaterDate(dates.currentServerDate, dates.serverStoredTime)) return callBack.nothingRetured();
    if (daysCounter < std::numeric_limits<int>::max()) ++daysCounter;
  }
  if (updateDatabase) Store(ENTRY_FOR_STORING_DAY_COUNTER, daysCounter);
  if (!std::exchange(isRewardShown, true)) callBack.showReward(daysCounter);
}

RewardEngine::Dates RewardEngine::storeAndUpdateDatesFromServer(bool updateDatabase) {
  Dates dates;
  // The old values are read before the stores below replace them, or the check would compare the
  // present with itself.
  if (ReadStored(ENTRY_FOR_STORING_SERVER_TIME, dates.serverStoredTime)) {
    ReadStored(ENTRY_FOR_STORING_DAY_SERVER, dates.serverStoredDay);
    Log("Stored Day {}", dates.serverStoredDay);
  }
  dates.currentServerDate = getServerCurrentMillis();
  dates.today = getDay(dates.currentServerDate);
  if (updateDatabase) {
    Store(ENTRY_FOR_STORING_SERVER_TIME, dates.currentServerDate);
    Store(ENTRY_FOR_STORING_DAY_SERVER, dates.today);
  }
  return dates;
}

}  // namespace zorvas

#include "model/time/shared_clock.h"

#include <algorithm>

#include "platform/host.h"

namespace zorvas {
namespace {

constexpr int64_t kMillisPerSecond = 1000;
// Clock values count from one second past midnight.
constexpr int64_t kEpochSeconds = 1;
// The end of the year 9999; it keeps a wild reply from overflowing.
constexpr int64_t kLatestServerTime = 253'402'300'799;

}  // namespace

int64_t SharedClock::getSystemCurrentMillis() {
  return WallClock().UnixMilliseconds() + (WallClock().ZoneOffset() - kEpochSeconds) * kMillisPerSecond;
}

int64_t SharedClock::getServerCurrentMillis() {
  return static_cast<int64_t>(getSystemCurrentMillis() + DifferenceTime * kMillisPerSecond);
}

int64_t SharedClock::getDiffernceFromServerTime(int64_t serverTime) {
  const int64_t seconds = std::clamp<int64_t>(serverTime, 0, kLatestServerTime);
  const int64_t clockValue = (seconds + WallClock().ZoneOffsetAt(seconds + kEpochSeconds)) * kMillisPerSecond;
  return (clockValue - getSystemCurrentMillis()) / kMillisPerSecond;
}

platform::CivilTime SharedClock::ToCivil(int64_t clockValue) {
  return platform::CivilTime::FromSeconds(clockValue / kMillisPerSecond + kEpochSeconds);
}

void SharedClock::Restore() {
  DifferenceTime = 0;
  SERVER_TIME_READY = false;
}

}  // namespace zorvas

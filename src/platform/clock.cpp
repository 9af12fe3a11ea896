/*
 * Turns seconds into calendar fields and back through the C library, and tells the time as a
 * stored nanosecond count, to which the system clock is added unless pinned. Local conversions go
 * through ZoneOffsetAt(), so a pinned zone governs them all.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace zorvas::platform {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;

}  // namespace

CivilTime CivilTime::FromSeconds(std::int64_t seconds) {
  const std::time_t time = seconds;
  std::tm parts{};
  // A year too large for the fields yields the default, 1970-01-01 00:00:00.
  if (!gmtime_r(&time, &parts)) return {};
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::int64_t CivilTime::ToSeconds() const {
  std::tm parts{.tm_sec = second,
                .tm_min = minute,
                .tm_hour = hour,
                .tm_mday = day,
                .tm_mon = month - 1,
                .tm_year = year - 1900};
  // Fields out of range carry over: 32 January becomes 1 February.
  return timegm(&parts);
}

std::int64_t Clock::UnixMilliseconds() const {
  const std::chrono::nanoseconds system = std::chrono::system_clock::now().time_since_epoch();
  return (nanoseconds_ + (pinned_ ? 0 : system.count())) / kNanosecondsPerMillisecond;
}

std::int64_t Clock::UnixSeconds() const { return UnixMilliseconds() / 1000; }

int Clock::ZoneOffsetAt(std::int64_t unixSeconds) const {
  if (zoneOffset_) return *zoneOffset_;
  const std::time_t time = unixSeconds;
  std::tm parts{};
  // Includes summer time when it is in force at that moment.
  return localtime_r(&time, &parts) ? static_cast<int>(parts.tm_gmtoff) : 0;
}

CivilTime Clock::ToLocal(std::int64_t unixSeconds) const {
  return CivilTime::FromSeconds(unixSeconds + ZoneOffsetAt(unixSeconds));
}

std::int64_t Clock::FromLocal(const CivilTime& local) const {
  // The offset depends on the moment sought; a second look settles days on which the clocks change.
  const std::int64_t seconds = local.ToSeconds();
  // Say UTC+1 becomes UTC+2 at 01:00 UTC. For 01:30 local that day, the first look finds +2 and
  // lands on 23:30 UTC the day before; the second finds +1 there, giving 00:30 UTC.
  return seconds - ZoneOffsetAt(seconds - ZoneOffsetAt(seconds));
}

void Clock::Pin(std::int64_t unixSeconds) {
  // Replaces any lead gathered by earlier calls to Advance().
  nanoseconds_ = unixSeconds * kNanosecondsPerSecond;
  pinned_ = true;
}

void Clock::Advance(double seconds) { nanoseconds_ += std::llround(seconds * kNanosecondsPerSecond); }

}  // namespace zorvas::platform

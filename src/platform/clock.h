#pragma once

#include <atomic>
#include <compare>
#include <cstdint>
#include <optional>

namespace zorvas::platform {

inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// A calendar date and time of day, in no particular zone.
struct CivilTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;

  // Seconds count from 1970-01-01 00:00:00 of the same zone.
  static CivilTime FromSeconds(std::int64_t seconds);
  std::int64_t ToSeconds() const;

  auto operator<=>(const CivilTime&) const = default;
};

// The device's wall clock and time zone. It follows the system until pinned, and from then on moves only
// through Advance(). The time may be read from any thread.
class Clock {
 public:
  // Since 1970, UTC.
  std::int64_t UnixMilliseconds() const;
  std::int64_t UnixSeconds() const;

  // Seconds that local time is ahead of UTC, now or at the given moment.
  int ZoneOffset() const { return ZoneOffsetAt(UnixSeconds()); }
  int ZoneOffsetAt(std::int64_t unixSeconds) const;

  CivilTime Utc() const { return CivilTime::FromSeconds(UnixSeconds()); }
  CivilTime Local() const { return ToLocal(UnixSeconds()); }
  CivilTime ToLocal(std::int64_t unixSeconds) const;
  std::int64_t FromLocal(const CivilTime& local) const;

  void Pin(std::int64_t unixSeconds);
  void PinZone(int offsetSeconds) { zoneOffset_ = offsetSeconds; }
  // Works pinned or not; a negative amount sets the clock back.
  void Advance(double seconds);

 private:
  std::atomic<bool> pinned_ = false;
  std::atomic<std::int64_t> nanoseconds_ =
      0;  // the time when pinned, otherwise the lead over the system clock
  std::optional<int> zoneOffset_;
};

}  // namespace zorvas::platform

#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace zorvas {

// The clock of everything that stores a time. A clock value is the device's local date and time in
// milliseconds since 1970-01-01 00:00:01, so it includes the time zone.
class SharedClock {
 public:
  // The time service sets both.
  static inline double DifferenceTime = 0;  // seconds that the server is ahead of the device
  static inline bool SERVER_TIME_READY = false;

  static int64_t getSystemCurrentMillis();
  // Corrected by DifferenceTime.
  static int64_t getServerCurrentMillis();
  // The DifferenceTime, in whole seconds, for a server that says it is `serverTime` seconds since 1970.
  static int64_t getDiffernceFromServerTime(int64_t serverTime);

  // The local date and time that a clock value stands for.
  static platform::CivilTime ToCivil(int64_t clockValue);

  static void Restore();
};

}  // namespace zorvas

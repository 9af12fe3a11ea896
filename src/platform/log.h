#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "platform/masking.h"

namespace zorvas::platform {

// While one exists the log is written to `file`, begun anew at each start with the last one kept as
// "<file>.old"; a full file becomes "<file>.old" too, so that the two stay under 10 MiB. A line gives way
// whenever the disk is nearly full, so that the log never takes the room that a save needs.
class LogFile {
 public:
  // When `held`, the file is not even opened until Release(), and the lines wait in memory, neither written
  // nor echoed, to be masked for the secrets known by then; destroyed before, it only echoes them.
  LogFile(const std::string& file, bool echoToStandardError, bool held = false);
  ~LogFile();
  void Release();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
};

// Safe from any thread; dropped while no log is open. Cut to a bound, with every character that could forge
// a line or steer a terminal printed as a space, and every secret masked.
void WriteLogLine(std::string_view line);

}  // namespace zorvas::platform

namespace zorvas {

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  platform::WriteLogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace zorvas

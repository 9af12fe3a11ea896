#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace zorvas::platform {

// While one exists the log is appended to `file`. A full file becomes "<file>.old", so the log never takes
// more than twice the cap.
class LogFile {
 public:
  // When `held`, the file is not even opened until Release(), and the lines wait in memory, neither written
  // nor echoed, to be masked for the secrets known by then; destroyed before, it drops them.
  LogFile(const std::string& file, bool echoToStandardError, bool held = false);
  ~LogFile();
  void Release();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
};

// Safe from any thread; dropped while no log is open. Cut to a bound, with every character that could forge
// a line or steer a terminal printed as a space.
void WriteLogLine(std::string_view line);

// From now on, for the rest of the process, every line is written with `secret` masked wherever it
// appears, whoever wrote the line, and however the game would write it: in a JSON text with any of its
// characters escaped, or in an address, percent-encoded or with "+" for a space; also with escapes escaped
// again, to any depth, as the JSON reader quotes a control or a web page writes a character, and as printed,
// where a control or a line break became spaces. Empty is no secret, and one of fewer than four bytes is
// masked only where it is no part of a word. A line that keeps matching for longer than a bound is masked
// from there to its end, and one whose escapes go deeper than any server's in earnest, or would cost too
// much to look beneath, is masked whole: only hostile text does either.
void RegisterSecret(std::string_view secret);

// Lines quote servers and files, which must not be able to forge entries or steer a terminal: `text` with
// each character that could do so written as a space.
std::string Printable(std::string_view text);

// For a line, what a server sent that cannot be quoted whole, such as a reply that does not parse: its length
// and first bytes, with every secret masked, also one that is cut short.
std::string Excerpt(std::string_view text);

}  // namespace zorvas::platform

namespace zorvas {

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  platform::WriteLogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace zorvas

#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/masking.h"

namespace zorvas::platform {
namespace {

constexpr long kMaxFileBytes = 512 << 10;
constexpr std::size_t kMaxLineBytes = 32 << 10;  // holds a whole save

struct Sink {
  std::mutex mutex;
  std::string path;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
  bool echo = false;
  bool holding = false;
  // Each with its time, as written: masked only as they are let go, by which time the player's files have
  // been read and every secret stored in them is known.
  std::vector<std::pair<std::string, std::string>> held;
  std::size_t heldBytes = 0;

  // Only a regular file: writing to a pipe would wait for a reader for ever. A pipe, a device or a socket in
  // the way is moved aside once.
  void Open() {
    file.reset();
    for (int tries = 0; tries < 2 && !file; ++tries) {
      const int number = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
      struct stat status {};
      const bool known = number >= 0 ? fstat(number, &status) == 0 : stat(path.c_str(), &status) == 0;
      if (number >= 0 && known && S_ISREG(status.st_mode)) {
        file.reset(fdopen(number, "a"));
        if (!file) close(number);
        return;
      }
      if (number >= 0) close(number);
      if (!known || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) return;
      std::rename(path.c_str(), (path + ".damaged").c_str());
    }
  }

  void Write(std::string_view time, std::string_view line);
};

Sink& TheSink() {
  static Sink sink;
  return sink;
}

// Masked as printed, so that what printing changes cannot part a secret from its spellings.
void Sink::Write(std::string_view time, std::string_view line) {
  const std::string entry = fmt::format("{} {}\n", time, Quotable(line, kMaxLineBytes, false));
  if (echo) std::fputs(entry.c_str(), stderr);
  if (!file) return;
  std::fputs(entry.c_str(), file.get());
  std::fflush(file.get());
  if (std::ftell(file.get()) >= kMaxFileBytes) {
    std::rename(path.c_str(), (path + ".old").c_str());
    Open();
  }
}

}  // namespace

LogFile::LogFile(const std::string& file, bool echoToStandardError, bool held) {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  sink.path = file;
  sink.echo = echoToStandardError;
  sink.holding = held;
  if (!held) sink.Open();
}

LogFile::~LogFile() {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  sink.file.reset();
  sink.echo = sink.holding = false;
  sink.held.clear();
  sink.heldBytes = 0;
}

void LogFile::Release() {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  if (!sink.holding) return;
  sink.holding = false;
  sink.Open();
  for (const auto& [time, line] : sink.held) sink.Write(time, line);
  sink.held.clear();
  sink.heldBytes = 0;
}

void WriteLogLine(std::string_view line) {
  const CivilTime now = Clock().Local();
  const std::string time = fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day,
                                       now.hour, now.minute, now.second);
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  if (!sink.holding) return sink.Write(time, line);
  if (sink.heldBytes >= kMaxFileBytes) return;
  sink.heldBytes += line.size();
  sink.held.emplace_back(time, line.substr(0, kMaxLineBytes + 4));  // what the cut might need to look at
}

}  // namespace zorvas::platform

#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/masking.h"

namespace zorvas::platform {
namespace {

// A log and the one before it, each at most this and one line, stay together under 10 MiB.
constexpr off_t kMaxFileBytes = 4 << 20;
constexpr std::size_t kMaxLineBytes = 32 << 10;  // holds a whole save
// Free room that no line may take: what the save and the settings need to be written beside themselves, many
// times over, so that a save never fails for room that the log took.
constexpr std::uintmax_t kRoomForSaves = 1 << 20;

// Anything but a regular file in the way is moved aside under the first free name, as the data folder's other
// odd files are; nothing is deleted, and no link is followed.
void MoveAside(const std::string& path) {
  std::string aside = path + ".damaged";
  struct stat status {};
  for (int copy = 2; lstat(aside.c_str(), &status) == 0; ++copy)
    aside = fmt::format("{}.damaged-{}", path, copy);
  std::rename(path.c_str(), aside.c_str());
}

bool IsRegularOrAbsent(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

struct Sink {
  std::mutex mutex;
  std::string path;
  int file = -1;
  off_t size = 0;
  std::size_t leftOut = 0;  // lines that found no room since the last one written
  bool echo = false;
  bool holding = false;
  // Each with its time, as written: masked only as they are let go, by which time the player's files have
  // been read and every secret stored in them is known.
  std::vector<std::pair<std::string, std::string>> held;
  std::size_t heldBytes = 0;

  void Close() {
    if (file >= 0) close(file);
    file = -1;
  }

  // A new log, the last one kept beside it as "<path>.old". Made anew and never opened through a link, so
  // that no write leaves the data folder; only a regular file, since writing to a pipe would wait for a
  // reader for ever.
  void Open() {
    Close();
    const std::string previous = path + ".old";
    if (!IsRegularOrAbsent(path)) MoveAside(path);
    if (!IsRegularOrAbsent(previous)) MoveAside(previous);
    std::rename(path.c_str(), previous.c_str());
    file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    size = 0;
  }

  // Whether `bytes` more leave the room that saves need.
  bool RoomFor(std::size_t bytes) const {
    struct statvfs room {};
    if (fstatvfs(file, &room) != 0) return true;
    return static_cast<std::uintmax_t>(room.f_bavail) * room.f_frsize >= bytes + kRoomForSaves;
  }

  // Whole or not at all, so that a full disk leaves no piece of a line behind.
  bool Append(const std::string& entry) {
    if (!RoomFor(entry.size())) return false;
    if (pwrite(file, entry.data(), entry.size(), size) != static_cast<ssize_t>(entry.size())) {
      if (ftruncate(file, size) != 0) Close();
      return false;
    }
    size += static_cast<off_t>(entry.size());
    return true;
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
  if (file < 0) return;
  if (leftOut > 0 &&
      Append(fmt::format("{} {} lines were left out to keep room for the saves\n", time, leftOut))) {
    leftOut = 0;
  }
  if (leftOut > 0 || !Append(entry)) {
    ++leftOut;
    return;
  }
  if (size >= kMaxFileBytes) Open();
}

}  // namespace

LogFile::LogFile(const std::string& file, bool echoToStandardError, bool held) {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  sink.path = file;
  sink.echo = echoToStandardError;
  sink.holding = held;
  sink.leftOut = 0;
  if (!held) sink.Open();
}

// A start refused while its lines are held writes no file of the player's, but the lines that tell why are
// echoed, masked for every secret known by then: no file holding one that is still unknown has been read.
LogFile::~LogFile() {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  sink.Close();
  for (const auto& [time, line] : sink.held) sink.Write(time, line);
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
  if (sink.heldBytes >= static_cast<std::size_t>(kMaxFileBytes)) return;
  sink.heldBytes += line.size();
  sink.held.emplace_back(time, line.substr(0, kMaxLineBytes + 4));  // what the cut might need to look at
}

}  // namespace zorvas::platform

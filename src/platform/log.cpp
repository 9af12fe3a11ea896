#include "platform/log.h"

#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/clock.h"

namespace zorvas::platform {
namespace {

constexpr long kMaxFileBytes = 512 << 10;
constexpr std::size_t kMaxLineBytes = 32 << 10;  // holds a whole save

struct Sink {
  std::mutex mutex;
  std::string path;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
  bool echo = false;

  void Open() { file.reset(std::fopen(path.c_str(), "ae")); }
};

Sink& TheSink() {
  static Sink sink;
  return sink;
}

// Lines quote servers, which must not be able to forge entries or steer a terminal.
std::string Printable(std::string_view line) {
  std::string text(line.substr(0, kMaxLineBytes));
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  }
  return text;
}

}  // namespace

LogFile::LogFile(const std::string& file, bool echoToStandardError) {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  sink.path = file;
  sink.echo = echoToStandardError;
  sink.Open();
}

LogFile::~LogFile() {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  sink.file.reset();
  sink.echo = false;
}

void WriteLogLine(std::string_view line) {
  const CivilTime now = Clock().Local();
  const std::string entry = fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} {}\n", now.year, now.month, now.day,
                                        now.hour, now.minute, now.second, Printable(line));
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  if (sink.echo) std::fputs(entry.c_str(), stderr);
  if (!sink.file) return;
  std::fputs(entry.c_str(), sink.file.get());
  std::fflush(sink.file.get());
  if (std::ftell(sink.file.get()) >= kMaxFileBytes) {
    std::rename(sink.path.c_str(), (sink.path + ".old").c_str());
    sink.Open();
  }
}

}  // namespace zorvas::platform

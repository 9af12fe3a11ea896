#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/clock.h"

namespace zorvas::platform {
namespace {

constexpr long kMaxFileBytes = 512 << 10;
constexpr std::size_t kMaxLineBytes = 32 << 10;  // holds a whole save

constexpr char kMask[] = "***";

struct Sink {
  std::mutex mutex;
  std::vector<std::string> secrets;
  std::string path;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
  bool echo = false;
  bool holding = false;
  std::string held;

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
};

Sink& TheSink() {
  static Sink sink;
  return sink;
}

// Every stretch that some secret covers becomes one mask, so that secrets that overlap leave no piece.
std::string Masked(std::string_view line, const std::vector<std::string>& secrets) {
  std::vector<bool> covered(line.size());
  for (const std::string& secret : secrets) {
    for (std::size_t at = line.find(secret); at != line.npos; at = line.find(secret, at + 1)) {
      std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(at), secret.size(), true);
    }
  }
  std::string text;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (!covered[at]) {
      text += line[at];
    } else if (at == 0 || !covered[at - 1]) {
      text += kMask;
    }
  }
  return text;
}

std::string PercentEncoded(std::string_view text, const char* escape) {
  std::string encoded;
  for (const unsigned char c : text) {
    const bool plain = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format(fmt::runtime(escape), c);
  }
  return encoded;
}

std::string JsonEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// Lines quote servers, which must not be able to forge entries or steer a terminal.
std::string Printable(std::string text) {
  text.resize(std::min(text.size(), kMaxLineBytes));
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  }
  return text;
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
}

void LogFile::Release() {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  if (!sink.holding) return;
  sink.holding = false;
  sink.Open();
  if (sink.file) {
    std::fputs(sink.held.c_str(), sink.file.get());
    std::fflush(sink.file.get());
  }
  sink.held.clear();
}

void WriteLogLine(std::string_view line) {
  const CivilTime now = Clock().Local();
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  // Masked before it is cut short, so that no cut-off part of a secret is left.
  const std::string entry =
      fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} {}\n", now.year, now.month, now.day, now.hour, now.minute,
                  now.second, Printable(Masked(line, sink.secrets)));
  if (sink.echo) std::fputs(entry.c_str(), stderr);
  if (sink.holding && sink.held.size() < kMaxFileBytes) sink.held += entry;
  if (!sink.file) return;
  std::fputs(entry.c_str(), sink.file.get());
  std::fflush(sink.file.get());
  if (std::ftell(sink.file.get()) >= kMaxFileBytes) {
    std::rename(sink.path.c_str(), (sink.path + ".old").c_str());
    sink.Open();
  }
}

void RegisterSecret(std::string_view secret) {
  if (secret.empty()) return;
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  // Also as an address or a JSON text would quote it.
  for (const std::string& form : {std::string(secret), PercentEncoded(secret, "%{:02X}"),
                                  PercentEncoded(secret, "%{:02x}"), JsonEscaped(secret)}) {
    if (std::ranges::find(sink.secrets, form) == sink.secrets.end()) sink.secrets.push_back(form);
  }
}

}  // namespace zorvas::platform

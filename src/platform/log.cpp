#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cctype>

#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace zorvas::platform {
namespace {

constexpr long kMaxFileBytes = 512 << 10;
constexpr std::size_t kMaxLineBytes = 32 << 10;  // holds a whole save

constexpr char kMask[] = "***";

// The ways in which one character of a secret may be written: as itself, escaped in a JSON text, encoded in
// an address. Hex digits and the JSON escape's "u" may come in either case.
struct Spelling {
  std::string text;
  bool anyCase = false;
};
using Letter = std::vector<Spelling>;
struct Spelt {
  std::vector<Letter> letters;
  std::array<bool, 256> opens{};  // the bytes that a spelling may begin with
};

struct Sink {
  std::mutex mutex;
  std::vector<std::string> secrets;
  std::vector<Spelt> spelt;  // of each of `secrets`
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

std::string Hex4(unsigned unit) { return fmt::format("\\u{:04x}", unit); }

// The UTF-8 sequence that starts `text`, and its code point; one byte alone when it is no sequence.
std::pair<std::size_t, std::optional<char32_t>> NextCharacter(std::string_view text) {
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead < 0x80       ? 1
                             : lead >> 5 == 6  ? 2
                             : lead >> 4 == 14 ? 3
                             : lead >> 3 == 30 ? 4
                                               : 0;
  if (length == 0 || length > text.size()) return {1, std::nullopt};
  char32_t point = length == 1 ? lead : lead & (0x7f >> length);
  for (std::size_t at = 1; at < length; ++at) {
    if (byte(at) >> 6 != 2) return {1, std::nullopt};
    point = point << 6 | (byte(at) & 0x3f);
  }
  return {length, point};
}

Letter SpellingsOf(std::string_view bytes, std::optional<char32_t> point) {
  Letter letter{{std::string(bytes)}};
  std::string percent;
  for (const unsigned char c : bytes) percent += fmt::format("%{:02X}", c);
  letter.push_back({percent, true});
  if (!point) return letter;
  if (*point == ' ') letter.push_back({"+"});
  constexpr std::pair<char32_t, const char*> kShortEscapes[] = {{'"', "\\\""}, {'\\', "\\\\"}, {'/', "\\/"},
                                                                {'\b', "\\b"}, {'\f', "\\f"},  {'\n', "\\n"},
                                                                {'\r', "\\r"}, {'\t', "\\t"}};
  for (const auto& [escaped, escape] : kShortEscapes) {
    if (*point == escaped) letter.push_back({escape});
  }
  if (*point < 0x10000) {
    letter.push_back({Hex4(*point), true});
  } else {
    const char32_t offset = *point - 0x10000;
    letter.push_back({Hex4(0xd800 + (offset >> 10)) + Hex4(0xdc00 + (offset & 0x3ff)), true});
  }
  return letter;
}

Spelt Spell(std::string_view secret) {
  Spelt spelt;
  while (!secret.empty()) {
    const auto [length, point] = NextCharacter(secret);
    spelt.letters.push_back(SpellingsOf(secret.substr(0, length), point));
    secret.remove_prefix(length);
  }
  for (const Spelling& spelling : spelt.letters.front()) {
    const auto first = static_cast<unsigned char>(spelling.text.front());
    spelt.opens[first] = true;
    if (spelling.anyCase) spelt.opens[std::tolower(first)] = spelt.opens[std::toupper(first)] = true;
  }
  return spelt;
}

bool SameLetter(char a, char b, bool anyCase) {
  return anyCase ? std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b))
                 : a == b;
}

// How far the secret reaches when it is written from `start` on, each character in any of its spellings; 0
// when it is not. With `toTheEnd`, a secret that the end of the text cuts short reaches to the end.
std::size_t Reach(std::string_view line, std::size_t start, const Spelt& secret, bool toTheEnd) {
  thread_local std::vector<std::size_t> ends, next;  // kept, so that a line costs no allocation
  ends.assign(1, start);
  for (const Letter& letter : secret.letters) {
    next.clear();
    for (const std::size_t at : ends) {
      for (const Spelling& spelling : letter) {
        const std::string_view rest = line.substr(at);
        const std::size_t compared = std::min(rest.size(), spelling.text.size());
        if (!std::equal(rest.begin(), rest.begin() + compared, spelling.text.begin(),
                        [&spelling](char a, char b) { return SameLetter(a, b, spelling.anyCase); })) {
          continue;
        }
        if (compared == spelling.text.size()) {
          if (std::ranges::find(next, at + compared) == next.end()) next.push_back(at + compared);
        } else if (toTheEnd) {
          return line.size();
        }
      }
    }
    if (next.empty()) return 0;
    std::swap(ends, next);
  }
  return std::ranges::max(ends);
}

// Every stretch that some secret covers becomes one mask, so that secrets that overlap leave no piece.
std::string Masked(std::string_view line, const std::vector<Spelt>& secrets, bool toTheEnd = false) {
  std::vector<bool> covered(line.size());
  for (const Spelt& secret : secrets) {
    for (std::size_t at = 0; at < line.size(); ++at) {
      if (!secret.opens[static_cast<unsigned char>(line[at])]) continue;  // as almost everywhere, at once
      const std::size_t end = Reach(line, at, secret, toTheEnd);
      if (end > at)
        std::fill(covered.begin() + static_cast<std::ptrdiff_t>(at),
                  covered.begin() + static_cast<std::ptrdiff_t>(end), true);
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
                  now.second, Printable(Masked(line, sink.spelt)));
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
  if (std::ranges::find(sink.secrets, secret) != sink.secrets.end()) return;
  sink.secrets.emplace_back(secret);
  sink.spelt.push_back(Spell(secret));
}

std::string Excerpt(std::string_view text) {
  constexpr std::size_t kExcerptBytes = 64;
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  std::size_t cut = std::min(text.size(), kExcerptBytes);
  while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
  return fmt::format("{} bytes: {}", text.size(), Masked(text.substr(0, cut), sink.spelt, /*toTheEnd=*/true));
}

}  // namespace zorvas::platform

/*
 * Mends stored JSON text in one pass from left to right and then hands the result to ParseJson.
 * Mended walks whatever lies outside quotes, passing a quoted text to CopyText and a number to
 * CopyNumber. Both append to the same output, add to the same Mends counts and return the index at
 * which the walk resumes, so each must move forward by at least one byte.
 */
#include "platform/stored_json.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/bounded_json.h"
#include "platform/log.h"

namespace zorvas::platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// The signed spellings matter because matching starts at the sign. Without "-Infinity" here, the
// '-' would lead to CopyNumber, where strtod reads an infinity, and the value would become -1e300
// instead of null.
constexpr std::array<std::string_view, 6> kNotNumbers = {"NaN",      "-NaN",      "+NaN",
                                                         "Infinity", "-Infinity", "+Infinity"};

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // These bound the second byte only. E0 80 80, for example, spells a short character in three
  // bytes and fails because 0x80 is below 0xA0.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (byte(at + i) < (i == 1 ? low : 0x80) || byte(at + i) > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

struct Mends {
  int notUtf8 = 0;
  int notNumbers = 0;
  int overflowing = 0;
};

// Copies a text from its opening quote through its closing one, or to the end.
std::size_t CopyText(const std::string& text, std::size_t at, std::string& out, Mends& mends) {
  out += text[at++];
  while (at < text.size()) {
    const char next = text[at];
    if (next == '"') {
      out += next;
      return at + 1;
    }
    if (next == '\\') {
      // The escaped character goes along with its backslash, so that \" does not end the text.
      // After a backslash at the very end `at` is one past the size, which the loops here and in
      // Mended both take as the end.
      out.append(text, at, 2);
      at += 2;
      continue;
    }
    const std::size_t length = Utf8Length(text, at);
    if (length == 0) {
      out += kReplacement;
      ++mends.notUtf8;
      // Only one byte is skipped, so that good bytes after a broken sequence survive: E2 82 41
      // gives two replacements and then "A".
      ++at;
    } else {
      out.append(text, at, length);
      at += length;
    }
  }
  return at;
}

std::size_t CopyNumber(const std::string& text, std::size_t at, std::string& out, Mends& mends) {
  char* end = nullptr;
  const double number = std::strtod(&text[at], &end);
  // A lone '-' gives strtod nothing to consume. The minimum of 1 copies it as it is and keeps
  // Mended from looping forever.
  const std::size_t length = std::max<std::size_t>(end - &text[at], 1);
  if (std::isinf(number)) {
    out += fmt::format("{}", std::copysign(kBeyondDouble, number));
    ++mends.overflowing;
  } else {
    out.append(text, at, length);
  }
  return at + length;
}

// Turns [1e999,NaN] into [1e+300,null]. The words are tried before the numbers because both may
// begin with '-'.
std::string Mended(const std::string& text, Mends& mends) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char next = text[at];
    if (next == '"') {
      at = CopyText(text, at, out, mends);
      continue;
    }
    const std::string_view rest = std::string_view(text).substr(at);
    const auto* word =
        std::ranges::find_if(kNotNumbers, [&](std::string_view w) { return rest.starts_with(w); });
    if (word != kNotNumbers.end()) {
      out += "null";
      ++mends.notNumbers;
      at += word->size();
    } else if (next == '-' || (next >= '0' && next <= '9')) {
      at = CopyNumber(text, at, out, mends);
    } else {
      out += next;
      ++at;
    }
  }
  return out;
}

}  // namespace

nlohmann::json ParseStoredJson(const std::string& text, std::string_view name, int* count) {
  Mends mends;
  const std::string mended = Mended(text, mends);
  if (count) *count = mends.notUtf8 + mends.notNumbers + mends.overflowing;
  if (!name.empty()) {
    if (mends.notUtf8 > 0) Log("{} bytes of {} that are not UTF-8 read as U+FFFD", mends.notUtf8, name);
    if (mends.notNumbers > 0)
      Log("{} values of {} that are not numbers read as absent", mends.notNumbers, name);
    if (mends.overflowing > 0) Log("{} numbers of {} beyond a double are cut down", mends.overflowing, name);
  }
  return ParseJson(mended);
}

}  // namespace zorvas::platform

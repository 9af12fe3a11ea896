/*
 * Converts values to and from the text held in the settings. A read parses into a temporary and
 * assigns only on full success, so the caller's default survives. Each write goes through
 * StoreText, whose own StoreBatch nests in any batch already open; the last one to close saves.
 */
#include "model/stored.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/host.h"

namespace zorvas {
namespace {

int openBatches = 0;

template <class Number>
bool ReadNumber(std::string_view key, Number& value) {
  const std::string text = Settings().GetString(key);
  const char* const end = text.data() + text.size();
  Number parsed{};
  const auto [stop, error] = std::from_chars(text.data(), end, parsed);
  // The whole text must be one number: "12x", " 12", an empty text and a value too large for the
  // type all fail. from_chars also accepts "inf" and "nan" for floating types, hence the finite
  // test.
  if (error != std::errc() || stop != end || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

void StoreText(std::string_view key, std::string_view text) {
  // Alone, this batch takes the count from 0 to 1 and back, which saves at once. Inside another it
  // goes from 1 to 2 and back to 1, and the save waits.
  const StoreBatch batch;
  Settings().SetString(key, text);
}

}  // namespace

// Written as "True" or "False", but read as a boolean parse reads them: in any case, with white space around.
bool ReadStored(std::string_view key, bool& value) {
  const std::string text = Settings().GetString(key);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // For " TRUE\n" the first letter is at 1 and the last at 4, so 4 + 1 - 1 = 4 characters are
  // kept. White space alone gives an empty word, which is refused below.
  std::string word =
      first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
  std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
  if (word != "true" && word != "false") return false;
  value = word == "true";
  return true;
}

bool ReadStored(std::string_view key, int& value) { return ReadNumber(key, value); }
bool ReadStored(std::string_view key, int64_t& value) { return ReadNumber(key, value); }
bool ReadStored(std::string_view key, float& value) { return ReadNumber(key, value); }
bool ReadStored(std::string_view key, double& value) { return ReadNumber(key, value); }

StoreBatch::StoreBatch() { ++openBatches; }

StoreBatch::~StoreBatch() {
  if (--openBatches == 0) Settings().Save();
}

void Store(std::string_view key, bool value) { StoreText(key, value ? "True" : "False"); }
void Store(std::string_view key, int value) { StoreText(key, fmt::to_string(value)); }
void Store(std::string_view key, int64_t value) { StoreText(key, fmt::to_string(value)); }
void Store(std::string_view key, float value) { StoreText(key, fmt::to_string(value)); }
void Store(std::string_view key, double value) { StoreText(key, fmt::to_string(value)); }

}  // namespace zorvas

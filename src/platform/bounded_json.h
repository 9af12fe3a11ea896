#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace zorvas::platform {

// Far deeper than any file or reply of the game's. The parser itself is iterative, but copying, comparing and
// writing out a value recurse once for each level, so a deeper text could overflow the stack.
inline constexpr int kDeepestJson = 512;

// Whether the arrays and objects of `text` nest no deeper than kDeepestJson, counted in one pass without
// recursion. Brackets inside strings do not count; the text need not be valid JSON.
bool NestsWithinLimit(std::string_view text);

// Every reader of JSON from the data folder, the configuration or a server parses through this: a text nested
// too deep reads as one that does not parse, a discarded value.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text) {
  if (!NestsWithinLimit(text)) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace zorvas::platform

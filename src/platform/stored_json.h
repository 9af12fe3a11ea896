#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace zorvas::platform {

// Parses a JSON file that the game wrote for itself, first mending what a damaged disk or another program
// may have put in it, so that one bad value costs only itself: bytes inside a text that are not UTF-8 read
// as U+FFFD, a bare NaN or Infinity reads as null, and a number beyond a double is cut down to kBeyondDouble.
// Each mend is logged under `name` unless it is empty, and counted in `mends` if given. Gives a discarded
// value when the text still does not parse, or nests deeper than any file of the game's (ParseJson).
inline constexpr double kBeyondDouble = 1e300;  // what a number beyond a double reads as

nlohmann::json ParseStoredJson(const std::string& text, std::string_view name, int* mends = nullptr);

}  // namespace zorvas::platform

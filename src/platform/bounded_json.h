#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace zorvas::platform {

// Far deeper than any file or reply of the game's. The parser itself is iterative, but copying, comparing and
// writing out a value recurse once for each level, so a deeper text could overflow the stack.
inline constexpr int kDeepestJson = 512;

// What a text nested deeper than kDeepestJson throws while it is parsed.
struct NestedTooDeep : std::runtime_error {
  NestedTooDeep() : std::runtime_error("nested deeper than any text of the game's") {}
};

enum class JsonComments { kRefused, kAllowed };

// Parses `text`, counting the nesting as the parser opens each array and object, so that nothing in a text
// (a quote in a comment, an escape) can hide depth from the count. Throws NestedTooDeep for a deeper text and
// the library's exception for one that does not parse. For nlohmann::json and nlohmann::ordered_json.
template <class Json = nlohmann::json>
Json ParseJsonOrThrow(std::string_view text, JsonComments comments = JsonComments::kRefused);

// Every reader of JSON from the data folder, the configuration or a server parses through this or the above:
// a text nested too deep reads as one that does not parse, a discarded value.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text);

}  // namespace zorvas::platform

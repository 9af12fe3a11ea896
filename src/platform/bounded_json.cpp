#include "platform/bounded_json.h"

namespace zorvas::platform {

bool NestsWithinLimit(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = text[at];
    if (inString) {
      if (next == '\\') {
        ++at;
      } else if (next == '"') {
        inString = false;
      }
    } else if (next == '"') {
      inString = true;
    } else if (next == '[' || next == '{') {
      if (++depth > kDeepestJson) return false;
    } else if (next == ']' || next == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace zorvas::platform

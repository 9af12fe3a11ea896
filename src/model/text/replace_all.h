/*
 * Replaces from left to right and resumes behind each insertion, so `to` may contain `from`
 * without looping.
 */
#pragma once

#include <string>
#include <string_view>

namespace zorvas {

inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; !from.empty() && (at = text.find(from, at)) != text.npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace zorvas

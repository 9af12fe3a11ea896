/*
 * Splits a declaration's member text into names once, then converts between number and name by
 * position, counting from the first value.
 */
#include "model/ids/named_enum.h"

#include <algorithm>

namespace zorvas {

EnumNames::EnumNames(const EnumDeclaration& declaration)
    : type_(declaration.type), first_(declaration.firstValue) {
  constexpr std::string_view kSeparators = ", ";
  const std::string_view list = declaration.members;
  size_t start = list.find_first_not_of(kSeparators);
  while (start != list.npos) {
    const size_t end = list.find_first_of(kSeparators, start);
    // For the last name end is npos: substr takes the rest, and the next search finds nothing and
    // ends the loop.
    names_.push_back(list.substr(start, end - start));
    start = list.find_first_not_of(kSeparators, end);
  }
}

std::string EnumNames::Name(int value) const {
  // With first_ at -1, value 0 reads names_[1].
  if (value < first_ || value >= End()) return std::to_string(value);
  return std::string(names_[value - first_]);
}

std::optional<int> EnumNames::Value(std::string_view name) const {
  const auto found = std::ranges::find(names_, name);
  if (found == names_.end()) return std::nullopt;
  return first_ + static_cast<int>(found - names_.begin());
}

}  // namespace zorvas

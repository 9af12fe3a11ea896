#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration of consecutive values, starting at `firstValue`, whose members tables and logs can
// spell by name.
#define ZORVAS_NAMED_ENUM(Type, firstValue, First, ...)      \
  enum class Type : int { First = firstValue, __VA_ARGS__ }; \
  constexpr ::zorvas::EnumDeclaration DeclarationOf(Type) {  \
    return {#Type, firstValue, #First ", " #__VA_ARGS__};    \
  }                                                          \
  static_assert(true)

namespace zorvas {

struct EnumDeclaration {
  std::string_view type;
  int firstValue;
  std::string_view members;
};

template <class E>
concept NamedEnum = requires(E value) {
  DeclarationOf(value);
};

// The member names of one enumeration, by number.
class EnumNames {
 public:
  explicit EnumNames(const EnumDeclaration& declaration);

  template <NamedEnum E>
  static const EnumNames& Of() {
    static const EnumNames names(DeclarationOf(E{}));
    return names;
  }

  std::string_view Type() const { return type_; }
  int End() const { return first_ + static_cast<int>(names_.size()); }
  std::string Name(int value) const;
  std::optional<int> Value(std::string_view name) const;

 private:
  std::string_view type_;
  int first_;
  std::vector<std::string_view> names_;
};

// The number that save files, servers and animation parameters know an id by.
template <NamedEnum E>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}

// The member's name, or its number when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
  return EnumNames::Of<E>().Name(ToInt(value));
}

template <NamedEnum E>
std::optional<E> FromName(std::string_view name) {
  const std::optional<int> value = EnumNames::Of<E>().Value(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// How many members there are from 0 up; a member for -1 is not counted.
template <NamedEnum E>
int CountOf() {
  return EnumNames::Of<E>().End();
}

// Every member from 0 up.
template <NamedEnum E>
std::vector<E> AllOf() {
  std::vector<E> all;
  for (int value = 0; value < CountOf<E>(); ++value) all.push_back(static_cast<E>(value));
  return all;
}

}  // namespace zorvas

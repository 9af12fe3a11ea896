#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zorvas {

// A place in a server's JSON reply, read leniently: any path may be followed, what is absent reads as 0,
// false or no text, and numbers may come as texts. A value of a type that makes no sense reads as nothing.
class Reply {
 public:
  // A text that is not a JSON object reads as an object without keys.
  static Reply Parse(std::string_view text);

  Reply operator[](std::string_view key) const;
  Reply At(std::size_t index) const;

  // Null counts as absent.
  bool Present() const;
  bool IsObject() const;
  // 0 for anything but an array.
  std::size_t Size() const;
  // "Result" is exactly "OK".
  bool Ok() const;

  std::optional<std::string> Text() const;
  std::optional<bool> Flag() const;
  std::optional<double> Double() const;
  // Also nothing when the number does not fit a T.
  template <class T>
  std::optional<T> Number() const {
    const std::optional<double> number = Double();
    using Limits = std::numeric_limits<T>;
    if (!number || *number < Limits::lowest() || *number >= Limits::max() + 1.0) return std::nullopt;
    return static_cast<T>(*number);
  }

  // Leaves `field` alone when the value is of the wrong type.
  template <class T>
  void ReadInto(T& field) const {
    field = Number<T>().value_or(field);
  }
  void ReadInto(bool& field) const { field = Flag().value_or(field); }

 private:
  explicit Reply(std::shared_ptr<const nlohmann::json> value = nullptr) : value_(std::move(value)) {}

  std::shared_ptr<const nlohmann::json> value_;  // keeps the whole reply alive
};

}  // namespace zorvas

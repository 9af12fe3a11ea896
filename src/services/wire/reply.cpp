/*
 * Wraps a parsed JSON tree so that a path can be followed without checks: each step yields another
 * Reply, an empty one where a member or entry is missing. The number and flag readers then keep
 * two cases apart, absent (0 or false) and wrong type (nothing).
 */
#include "services/wire/reply.h"

#include <nlohmann/json.hpp>

#include "platform/bounded_json.h"
#include "services/wire/harrowmint_constants.h"
#include "services/wire/text_numbers.h"

namespace zorvas {

using nlohmann::json;

Reply Reply::Parse(std::string_view text) {
  auto value = std::make_shared<const json>(platform::ParseJson(text));
  return value->is_object() ? Reply(std::move(value)) : Reply();
}

Reply Reply::operator[](std::string_view key) const {
  if (!IsObject()) return Reply();
  const auto found = value_->find(key);
  // Shares ownership of the whole tree but points at the member, so a nested Reply may outlive the
  // one it came from.
  return found == value_->end() ? Reply() : Reply({value_, &*found});
}

Reply Reply::At(std::size_t index) const {
  // The entries of what is no list are of the wrong type, not absent.
  if (Present() && !value_->is_array()) return Reply(std::make_shared<const json>(json::object()));
  return index < Size() ? Reply({value_, &(*value_)[index]}) : Reply();
}

bool Reply::Present() const { return value_ && !value_->is_null(); }

bool Reply::IsObject() const { return value_ && value_->is_object(); }

std::size_t Reply::Size() const { return value_ && value_->is_array() ? value_->size() : 0; }

bool Reply::Ok() const { return (*this)[HarrowmintConstants::Result_ATTRIBUTE].Text() == "OK"; }

std::optional<std::string> Reply::Text() const {
  if (Present() && value_->is_string()) return value_->get<std::string>();
  if (Present() && value_->is_number_integer()) return value_->dump();
  return std::nullopt;
}

std::optional<bool> Reply::Flag() const {
  if (Present() && value_->is_boolean()) return value_->get<bool>();
  if (Text() == "true" || Text() == "True") return true;
  if (Text() == "false" || Text() == "False") return false;
  // Comes last, after real booleans and the four words: "1" gives true, "maybe" nothing, and an
  // absent value 0, hence false.
  const std::optional<double> number = Double();
  return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<double> Reply::Double() const {
  // Absent is 0, not nothing, so ReadInto() on a missing key overwrites its field with 0.
  if (!Present()) return 0;
  if (value_->is_number()) return value_->get<double>();
  if (value_->is_string()) return ParseDecimal<double>(value_->get<std::string>());
  return std::nullopt;
}

}  // namespace zorvas

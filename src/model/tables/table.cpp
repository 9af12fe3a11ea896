/*
 * Parses JSON design tables and hands out views into them that throw a TableError naming their
 * place when a value is absent or of the wrong kind. Load reads the text and Parse builds the
 * root; operator[] and Rows then step down through Child, which keeps the parsed document alive.
 * The typed getters end in a ReadInto overload, where the kind of value is checked before it is
 * converted.
 */
#include "model/tables/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "platform/bounded_json.h"

namespace zorvas {

Table::Table(std::shared_ptr<const Json> value, std::string place)
    : value_(std::move(value)), place_(std::move(place)) {}

Table Table::Load(std::string_view name) {
  std::string file = fmt::format("tables/{}.json", name);
  const std::optional<std::string> text = Content::Current().TryRead(file);
  if (!text) throw TableError(file + ": no such file");
  return Parse(*text, std::move(file));
}

Table Table::Parse(std::string_view text, std::string file) {
  // The tables of a downloaded kitchen are a server's text.
  try {
    // `file` is copied rather than moved, because the handlers below still need it for their
    // messages.
    return Table(std::make_shared<const Json>(platform::ParseJsonOrThrow<Json>(text)), file);
  } catch (const platform::NestedTooDeep&) {
    throw TableError(file + ": nested deeper than any table");
  } catch (const Json::exception& error) {
    throw TableError(fmt::format("{}: {}", file, error.what()));
  }
}

bool Table::Has(std::string_view key) const { return value_->contains(std::string(key)); }

// A value that is not an object contains no keys, so indexing a list or a number also reports the
// key as missing.
Table Table::operator[](std::string_view key) const {
  if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
  return Child(value_->at(std::string(key)), fmt::format("{}: {}", place_, key));
}

std::vector<Table> Table::Rows() const {
  Require(value_->is_array(), "must be a list");
  std::vector<Table> rows;
  rows.reserve(value_->size());
  // The size before each push makes the places count from 1, so the first element is "row 1".
  for (const Json& row : *value_)
    rows.push_back(Child(row, fmt::format("{} row {}", place_, rows.size() + 1)));
  return rows;
}

std::vector<Table> Table::Rows(size_t count) const {
  std::vector<Table> rows = Rows();
  if (rows.size() != count) Fail(fmt::format("must have {} entries, not {}", count, rows.size()));
  return rows;
}

std::vector<std::string> Table::Keys() const {
  Require(value_->is_object(), "must be an object");
  std::vector<std::string> keys;
  for (const auto& member : value_->items()) keys.push_back(member.key());
  return keys;
}

void Table::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const std::string& key : Keys()) {
    if (std::ranges::find(keys, key) == keys.end()) Fail(fmt::format("unknown key \"{}\"", key));
  }
}

void Table::Require(bool condition, std::string_view problem) const {
  if (!condition) Fail(problem);
}

void Table::Fail(std::string_view problem) const { throw TableError(fmt::format("{}: {}", place_, problem)); }

// The aliasing constructor points at the child but shares ownership of the root, so a Table
// outlives its parent. `value` must lie inside this document.
Table Table::Child(const Json& value, std::string place) const {
  return Table(std::shared_ptr<const Json>(value_, &value), std::move(place));
}

int Table::Lookup(const EnumNames& names, std::string_view name) const {
  const std::optional<int> value = names.Value(name);
  if (!value) Fail(fmt::format("\"{}\" is not a {}", name, names.Type()));
  return *value;
}

void Table::ReadInto(bool& value) const {
  Require(value_->is_boolean(), "must be true or false");
  value = value_->get<bool>();
}

void Table::ReadInto(int& value) const {
  // The range is tested as a double, before get<int> could narrow the value. 3.0 is refused as a
  // non-integer, and both 2147483648 and -2147483648 as out of range.
  Require(value_->is_number_integer() && std::abs(value_->get<double>()) <= std::numeric_limits<int>::max(),
          "must be a whole number");
  value = value_->get<int>();
}

void Table::ReadInto(float& value) const { value = static_cast<float>(As<double>()); }

void Table::ReadInto(double& value) const {
  Require(value_->is_number(), "must be a number");
  value = value_->get<double>();
}

void Table::ReadInto(std::string& value) const {
  Require(value_->is_string(), "must be a text");
  value = value_->get<std::string>();
}

void FailMissingEntry(std::string_view list, int index) {
  throw TableError(fmt::format("{} has no entry {}", list, index));
}

}  // namespace zorvas

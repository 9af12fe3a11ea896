#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"
#include "model/ids/named_enum.h"

namespace zorvas {

// A fault in the design data. The message names the file and the row.
class TableError : public ContentError {
 public:
  using ContentError::ContentError;
};

// A value in a design table that knows where it stands, so that every way of misreading it throws a
// TableError such as `tables/dishes.json: dishes row 3: id: "TEE" is not a RECEIPE_ID`.
//
//   for (const Table& row : Table::Load("dishes")["dishes"].Rows()) {
//     dishes.push_back({row.Get<RECEIPE_ID>("id"), row.Get("cook", 0.f),
//     row.Get<std::vector<int>>("price")});
//   }
class Table {
 public:
  // Reads content/tables/NAME.json.
  static Table Load(std::string_view name);
  static Table Parse(std::string_view text, std::string file);

  bool Has(std::string_view key) const;
  Table operator[](std::string_view key) const;
  std::vector<Table> Rows() const;
  // As Rows(), for a list that must have exactly this length.
  std::vector<Table> Rows(size_t count) const;
  std::vector<std::string> Keys() const;
  // Catches misspelt optional keys.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // T is bool, int, float, double, std::string, a named enumeration or a std::vector of these.
  template <class T>
  T As() const {
    T value{};
    ReadInto(value);
    return value;
  }

  template <class T>
  T Get(std::string_view key) const {
    return (*this)[key].As<T>();
  }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? Get<T>(key) : fallback;
  }

  // Leaves the field as it is when the key is absent.
  template <class T>
  void Override(std::string_view key, T& field) const {
    if (Has(key)) field = Get<T>(key);
  }

  // The id that a name found in this value stands for.
  template <NamedEnum E>
  E Id(std::string_view name) const {
    return static_cast<E>(Lookup(EnumNames::Of<E>(), name));
  }

  void Require(bool condition, std::string_view problem) const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  using Json = nlohmann::ordered_json;

  Table(std::shared_ptr<const Json> value, std::string place);
  Table Child(const Json& value, std::string place) const;
  int Lookup(const EnumNames& names, std::string_view name) const;

  void ReadInto(bool& value) const;
  void ReadInto(int& value) const;
  void ReadInto(float& value) const;
  void ReadInto(double& value) const;
  void ReadInto(std::string& value) const;

  template <NamedEnum E>
  void ReadInto(E& value) const {
    value = Id<E>(As<std::string>());
  }

  template <class T>
  void ReadInto(std::vector<T>& values) const {
    for (const Table& row : Rows()) values.push_back(row.As<T>());
  }

  std::shared_ptr<const Json> value_;  // shares ownership of the whole file
  std::string place_;
};

[[noreturn]] void FailMissingEntry(std::string_view list, int index);

// An entry of a loaded list; an index outside it throws a TableError.
template <class List>
const auto& EntryAt(const List& list, int index, std::string_view listName) {
  if (index < 0 || index >= static_cast<int>(list.size())) FailMissingEntry(listName, index);
  return list[index];
}

// The position of the first row whose `key` is `id`, or -1.
template <class Row, class Id>
int RowIndex(const std::vector<Row>& rows, Id Row::*key, Id id) {
  for (size_t index = 0; index < rows.size(); ++index) {
    if (rows[index].*key == id) return static_cast<int>(index);
  }
  return -1;
}

// The first row whose `key` is `id`, or null.
template <class Row, class Id>
const Row* FindRow(const std::vector<Row>& rows, Id Row::*key, Id id) {
  const int index = RowIndex(rows, key, id);
  return index < 0 ? nullptr : &rows[index];
}

}  // namespace zorvas

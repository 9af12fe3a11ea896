#include "platform/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/bounded_json.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zorvas::platform {
namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const std::string& file, const std::string& problem,
                         std::optional<TextPosition> stop = std::nullopt) {
  throw ConfigurationError(file, problem, stop);
}

// Only listens for the error, so it builds nothing and has no depth to run out of.
struct ErrorPosition : nlohmann::json_sax<json> {
  std::optional<std::size_t> byte;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    byte = position;
    return false;
  }
};

// Where a text that does not parse stops parsing, as an editor counts: from line 1 and column 1, in
// characters, and with no mark of the encoding before the first.
std::optional<TextPosition> WhereParsingStops(const std::string& text) {
  ErrorPosition listener;
  json::sax_parse(text, &listener);
  if (!listener.byte) return std::nullopt;
  const std::string_view read =
      std::string_view(text).substr(0, std::max<std::size_t>(*listener.byte, 1) - 1);
  std::string_view line = read.substr(read.rfind('\n') + 1);  // from 0 on the first line
  if (line.size() == read.size() && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  // A byte that goes on a character of UTF-8 begins none.
  const auto characters = std::ranges::count_if(line, [](unsigned char c) { return (c & 0xC0) != 0x80; });
  return TextPosition{static_cast<int>(std::ranges::count(read, '\n')) + 1, static_cast<int>(characters) + 1};
}

json ReadObject(const std::string& file) {
  using enum FileContents::Status;
  const FileContents contents = ReadFile(file, kLargestStoredFile);
  if (contents.status == kMissing) Refuse(file, "no such file");
  if (contents.status == kNotAFile) Refuse(file, "not a regular file");
  if (contents.status == kTooLarge) Refuse(file, "larger than any configuration could be");
  if (!contents) Refuse(file, "cannot be read");
  json values;
  try {
    values = ParseJsonOrThrow(contents.bytes);
  } catch (const NestedTooDeep&) {
    Refuse(file, "nested deeper than any configuration could be");
  } catch (const json::exception&) {
    const std::optional<TextPosition> stop = WhereParsingStops(contents.bytes);
    Refuse(file,
           stop ? fmt::format("not JSON: it stops parsing at line {}, column {}", stop->line, stop->column)
                : "not JSON that can be read",
           stop);
  }
  if (!values.is_object())
    Refuse(file, fmt::format("holds a JSON {}, where an object belongs", values.type_name()));
  return values;
}

bool IsDecimal(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// What follows the user part names a host, and a port only in digits. A "/" ends the user part, so that
// in "http://u:pa/ss@host/" the host would be "u" and the password be read as a path and logged as one.
bool NamesAHost(std::string_view address) {
  std::string_view authority = address.substr(address.find("://") + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  authority.remove_prefix(authority.rfind('@') + 1);  // npos + 1 is 0
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == authority.npos || close == 1) return false;
    authority.remove_prefix(close + 1);
    return authority.empty() || (authority.starts_with(':') && IsDecimal(authority.substr(1)));
  }
  const std::size_t colon = authority.find(':');
  return colon != 0 && !authority.empty() &&
         (colon == authority.npos || IsDecimal(authority.substr(colon + 1)));
}

bool IsServerAddress(const std::string& text) {
  return text.empty() || ((text.starts_with("http://") || text.starts_with("https://")) &&
                          text.ends_with('/') && NamesAHost(text));
}

// The defaults give the shape, so a misspelt key is an error and not a setting that silently does nothing.
void Overlay(json& value, const json& given, const std::string& place, const std::string& file) {
  if (value.is_number_integer() ? !given.is_number_integer() : value.type() != given.type()) {
    Refuse(file, fmt::format("{} must be of type {}", place, value.type_name()));
  }
  if (value.is_object()) {
    for (const auto& [key, member] : given.items()) {
      if (!value.contains(key)) Refuse(file, fmt::format("unknown key {}/{}", place, key));
      Overlay(value[key], member, place + "/" + key, file);
    }
  } else if (value.is_array()) {
    if (value.size() != given.size())
      Refuse(file, fmt::format("{} must have {} entries", place, value.size()));
    for (std::size_t i = 0; i < value.size(); ++i)
      Overlay(value[i], given[i], fmt::format("{}/{}", place, i), file);
  } else if (place.starts_with("/servers/") && !IsServerAddress(given.get<std::string>())) {
    Refuse(file, fmt::format("{} must be empty, or an http(s) address that ends in /", place));
  } else {
    value = given;
  }
}

json::json_pointer Pointer(std::string_view text) { return json::json_pointer(std::string(text)); }

constexpr std::string_view kKeys = "/keys";

// The service keys must never reach the log.
void RegisterKeys(const json& values) {
  for (const auto& [name, key] : values.at(Pointer(kKeys)).items()) {
    if (key.is_string()) RegisterSecret(key.get<std::string>());
  }
}

// A password in a configured address must never reach the log, in any spelling.
void RegisterAddressSecrets(const json& values) {
  const json flat = values.flatten();
  for (const json& value : flat) {
    if (value.is_string()) RegisterSecret(UserSecret(value.get<std::string>()));
  }
}

// Any other number would pick an address that does not exist.
void CheckEnvironment(const json& values, const std::string& file) {
  const json& environment = values.at(Pointer("/environment"));
  if (environment != 0 && environment != 1) {
    Refuse(file,
           fmt::format("/environment must be 0 (sandbox) or 1 (production), not {}", environment.dump()));
  }
}

}  // namespace

ConfigurationError::ConfigurationError(const std::string& file, const std::string& problem,
                                       std::optional<TextPosition> stop)
    : std::runtime_error(fmt::format("configuration {}: {}", file, problem)),
      file_(file),
      problem_(problem),
      stop_(stop) {}

Configuration::Configuration(const std::string& defaultsFile, const std::string& overlayFile)
    : values_(std::make_unique<json>(ReadObject(defaultsFile))) {
  if (!overlayFile.empty()) Overlay(*values_, ReadObject(overlayFile), "", overlayFile);
  CheckEnvironment(*values_, overlayFile.empty() ? defaultsFile : overlayFile);
  if (values_->contains(Pointer(kKeys))) RegisterKeys(*values_);
  RegisterAddressSecrets(*values_);
}

Configuration::~Configuration() = default;

std::string Configuration::Text(std::string_view pointer) const { return values_->at(Pointer(pointer)); }

int Configuration::Number(std::string_view pointer) const { return values_->at(Pointer(pointer)); }

void Configuration::SetText(std::string_view pointer, std::string_view value) {
  values_->at(Pointer(pointer)) = value;
  if (pointer.starts_with(kKeys)) RegisterSecret(value);
  RegisterSecret(UserSecret(value));
}

}  // namespace zorvas::platform

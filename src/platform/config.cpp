#include "platform/config.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/bounded_json.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zorvas::platform {
namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const std::string& file, const std::string& problem) {
  throw std::runtime_error(fmt::format("configuration {}: {}", file, problem));
}

json ReadObject(const std::string& file) {
  using enum FileContents::Status;
  const FileContents contents = ReadFile(file, kLargestStoredFile);
  if (contents.status == kMissing) Refuse(file, "no such file");
  if (contents.status == kNotAFile) Refuse(file, "not a regular file");
  if (contents.status == kTooLarge) Refuse(file, "larger than any configuration could be");
  if (!contents) Refuse(file, "cannot be read");
  json values = ParseJson(contents.bytes);
  if (!values.is_object()) Refuse(file, "not a JSON object");
  return values;
}

bool IsServerAddress(const std::string& text) {
  return text.empty() ||
         ((text.starts_with("http://") || text.starts_with("https://")) && text.ends_with('/'));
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

}  // namespace

Configuration::Configuration(const std::string& defaultsFile, const std::string& overlayFile)
    : values_(std::make_unique<json>(ReadObject(defaultsFile))) {
  if (!overlayFile.empty()) Overlay(*values_, ReadObject(overlayFile), "", overlayFile);
  if (values_->contains(Pointer(kKeys))) RegisterKeys(*values_);
}

Configuration::~Configuration() = default;

std::string Configuration::Text(std::string_view pointer) const { return values_->at(Pointer(pointer)); }

int Configuration::Number(std::string_view pointer) const { return values_->at(Pointer(pointer)); }

void Configuration::SetText(std::string_view pointer, std::string_view value) {
  values_->at(Pointer(pointer)) = value;
  if (pointer.starts_with(kKeys)) RegisterSecret(value);
}

}  // namespace zorvas::platform

#include "platform/settings.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/stored_json.h"

namespace zorvas::platform {
namespace {

using nlohmann::json;

// What a mend puts in place of bytes that are not UTF-8.
constexpr std::string_view kReplacement = "\uFFFD";

bool IsInt(const json& value) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

// Whether `value` is of the type that the game stores under a key of `shape`. A text whose contents are not
// as written is left to its reader when there is no copy to prefer (`inner` false).
bool Holds(const SettingShape& shape, const json& value, bool inner = true) {
  switch (shape.kind) {
    case SettingKind::kAny: return true;
    case SettingKind::kInteger: return IsInt(value);
    case SettingKind::kText:
      return value.is_string() && (!inner || !shape.asWritten || shape.asWritten(value.get<std::string>()));
  }
  return false;
}

}  // namespace

SettingsStore::SettingsStore(std::string file, SettingShapes shapes, bool held)
    : shapes_(std::move(shapes)),
      file_(
          std::move(file), [this](const std::string& text) { return Judge(text); }, kPrivateFileMode),
      held_(held) {
  if (const std::optional<std::string> text = file_.Load(held)) Load(ParseStoredJson(*text, file_.Path()));
}

SettingShape SettingsStore::ShapeOf(std::string_view key) const {
  return shapes_ ? shapes_(key) : SettingShape{};
}

// No key is needed, so none is lacking.
KeptFile::Reading SettingsStore::Judge(const std::string& text) const {
  using enum KeptFile::Verdict;
  int mends = 0;
  // Unlogged: Load() logs the mends of the text that it uses.
  const json stored = ParseStoredJson(text, "", &mends);
  KeptFile::Reading reading;
  if (!stored.is_object()) return reading;
  // Every key is read, so a key or text that had to be mended costs its value as one of another type does.
  const auto mended = [](std::string_view word) { return word.find(kReplacement) != word.npos; };
  for (const auto& [key, value] : stored.items()) {
    const bool hurt = mends > 0 && (mended(key) || value.is_null() ||
                                    (value.is_string() && mended(value.get_ref<const std::string&>())));
    if (hurt || !Holds(ShapeOf(key), value)) reading.mistyped.insert(key);
  }
  reading.verdict = !reading.mistyped.empty() ? kNotAsWritten : mends > 0 ? kMended : kWhole;
  return reading;
}

SettingsStore::~SettingsStore() { Save(); }

// What is dropped is gone from the next write, which can then become the last good copy.
void SettingsStore::Load(const json& stored) {
  for (const auto& [key, value] : stored.items()) {
    if (!Holds(ShapeOf(key), value, /*inner=*/false)) {
      Log("The setting {} is not of the type that the game writes there, and is dropped", key);
      changed_ = true;
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (IsInt(value)) {
      values_[key] = value.get<int>();
    } else {
      Log("The setting {} is neither a text nor an integer, and is dropped", key);
      changed_ = true;
    }
  }
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.contains(key); }

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }

void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SettingsStore::Set(std::string_view key, Value value) {
  const SettingKind kind = ShapeOf(key).kind;
  const bool isInt = std::holds_alternative<int>(value);
  if (kind != SettingKind::kAny && isInt != (kind == SettingKind::kInteger)) {
    Log("The setting {} does not hold {}, and is not stored", key, isInt ? "an integer" : "a text");
    return;
  }
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_[std::string(key)] = std::move(value);
  changed_ = true;
}

bool SettingsStore::Fits(std::string_view key, const nlohmann::json& value) const {
  return (value.is_string() || IsInt(value)) && Holds(ShapeOf(key), value, /*inner=*/false);
}

void SettingsStore::Restore(std::string_view key, const nlohmann::json& value) {
  if (value.is_string()) {
    Set(key, value.get<std::string>());
  } else if (IsInt(value)) {
    Set(key, value.get<int>());
  } else {
    DeleteKey(key);
  }
}

void SettingsStore::DeleteKey(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

void SettingsStore::DeleteAll() {
  changed_ |= !values_.empty();
  values_.clear();
}

json SettingsStore::Values() const {
  json stored = json::object();
  for (const auto& [key, value] : values_) {
    json& slot = stored[key];
    std::visit([&slot](const auto& held) { slot = held; }, value);
  }
  return stored;
}

void SettingsStore::Release() {
  held_ = false;
  file_.Settle();
}

bool SettingsStore::Save() {
  if (!changed_ || held_) return true;
  changed_ = !file_.Write(Values().dump(2, ' ', false, json::error_handler_t::replace) + "\n");
  return !changed_;
}

}  // namespace zorvas::platform

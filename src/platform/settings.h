#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "platform/kept_file.h"
#include "platform/setting_kinds.h"

namespace zorvas::platform {

inline constexpr std::string_view kSettingsFileName = "settings.json";

// The persistent store of strings and integers by key, kept as one flat JSON object. Changes reach the disk
// on Save() and when the store is destroyed. Reading a key as the other type gives the fallback.
class SettingsStore {
 public:
  // A file that does not parse is set aside, and the store starts from the last good copy, or empty. So is
  // one that holds a value of another kind than `kinds` gives its key, when there is a copy; without one,
  // such a value reads as absent, as does one that is neither a text nor an integer. Throws UnreadableFile
  // when the file may not be read. When `held`, nothing is written before Release().
  explicit SettingsStore(std::string file, SettingKinds kinds = {}, bool held = false);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  // Each throws std::logic_error for a key whose kind is another.
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every key with its value, as the file holds them.
  nlohmann::json Values() const;

  // Writes only when something changed. A failure is logged and leaves the old file; the next call tries
  // again.
  bool Save();
  void Release() { held_ = false; }

 private:
  using Value = std::variant<int, std::string>;

  void Load(const nlohmann::json& stored);
  void Set(std::string_view key, Value value);
  SettingKind KindOf(std::string_view key) const;
  KeptFile::Verdict Judge(const std::string& text) const;

  SettingKinds kinds_;
  KeptFile file_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool held_ = false;
};

}  // namespace zorvas::platform

#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "platform/kept_file.h"

namespace zorvas::platform {

inline constexpr std::string_view kSettingsFileName = "settings.json";

// What a key of the settings holds, so that a value of another type is taken for damage and not read as
// absent. kAny: the store does not know the key.
enum class SettingKind { kAny, kInteger, kText };
struct SettingShape {
  SettingKind kind = SettingKind::kAny;
  // Whether a text stored there is as the game writes it; null: any text is.
  bool (*asWritten)(std::string_view text) = nullptr;
};
// The game gives its own, which live with the keys.
using SettingShapes = std::function<SettingShape(std::string_view key)>;

// The persistent store of strings and integers by key, kept as one flat JSON object. Changes reach the disk
// on Save() and when the store is destroyed. Reading a key as the other type gives the fallback.
class SettingsStore {
 public:
  // A file that does not parse is set aside, and the store starts from the last good copy, or empty. So is
  // one that holds a value of another shape than `shapes` gives its key, when there is a copy; without one,
  // such a value reads as absent, as does one that is neither a text nor an integer. Throws UnreadableFile
  // when the file may not be read. When `held`, nothing is written, set aside or mended before Release().
  explicit SettingsStore(std::string file, SettingShapes shapes = {}, bool held = false);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  // A value of another kind than the key's is logged and not stored, so that the file stays as the game
  // writes it; a test of the game's keys keeps that from happening.
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every key with its value, as the file holds them.
  nlohmann::json Values() const;
  // Whether the store could hold `value` under `key`: a text or an integer of the key's kind.
  bool Fits(std::string_view key, const nlohmann::json& value) const;
  // Stores one value as Values() gives it; null, or what is neither a text nor an integer, deletes the key.
  void Restore(std::string_view key, const nlohmann::json& value);

  // Writes only when something changed. A failure is logged and leaves the old file; the next call tries
  // again.
  bool Save();
  // What was held back may be written, and the file is mended as its reading found it to need.
  void Release();

 private:
  using Value = std::variant<int, std::string>;

  void Load(const nlohmann::json& stored);
  void Set(std::string_view key, Value value);
  SettingShape ShapeOf(std::string_view key) const;
  KeptFile::Reading Judge(const std::string& text) const;

  SettingShapes shapes_;
  KeptFile file_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool held_ = false;
};

}  // namespace zorvas::platform

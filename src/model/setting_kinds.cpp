/*
 * Maps a settings key to the shape its stored value must have: an integer, a plain text, or a text
 * whose content IsXpLevelList then tests entry by entry.
 */
#include "model/setting_kinds.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/bounded_json.h"

namespace zorvas {

platform::SettingShape GameSettingShape(std::string_view key) {
  using enum platform::SettingKind;
  if (std::ranges::find(kIntegerSettings, key) != kIntegerSettings.end()) return {kInteger};
  if (key == kUnpaidXpLevelsSetting) return {kText, IsXpLevelList};
  return {kText};
}

bool IsXpLevelList(std::string_view text) {
  using nlohmann::json;
  const json list = platform::ParseJson(text);
  const auto isEntry = [](const json& entry) {
    // The key's value must pass the given json type test. A missing key passes only if it is not
    // needed, so {"level": 3, "collected": true} is accepted without "extra".
    const auto holds = [&entry](const char* key, bool (json::*kind)() const noexcept, bool needed) {
      const auto found = entry.find(key);
      return found == entry.end() ? !needed : ((*found).*kind)();
    };
    const auto paid = entry.find("paid");
    return entry.is_object() && holds("level", &json::is_number_integer, true) &&
           holds("collected", &json::is_boolean, true) && holds("extra", &json::is_number_integer, false) &&
           (paid == entry.end() || (paid->is_object() && std::ranges::all_of(*paid, [](const json& mark) {
                                      return mark.is_string();
                                    })));
  };
  // An empty list passes, since all_of holds for no entries.
  return list.is_array() && std::ranges::all_of(list, isEntry);
}

}  // namespace zorvas

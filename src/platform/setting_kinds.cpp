/*
 * Sorts the game's setting keys by the kind of value they hold, and checks the shape of the one
 * text that has to be a list.
 */
#include "platform/setting_kinds.h"

#include <algorithm>
#include <array>

#include "platform/bounded_json.h"

namespace zorvas::platform {

// Keys match exactly, case included. An unknown key counts as text, so kAny is not returned.
SettingKind GameSettingKind(std::string_view key) {
  // Writing an integer under any other key throws, so that no new one is missed here.
  constexpr std::array<std::string_view, 5> kIntegers = {"Ad_Index", "BRASSWICK_ADS_COUNT", "ChefId",
                                                         "Notification", "gameAliveUserID"};
  if (std::ranges::find(kIntegers, key) != kIntegers.end()) return SettingKind::kInteger;
  return key == "XpLevelsUnpaid" ? SettingKind::kXpLevelList : SettingKind::kText;
}

bool IsXpLevelList(std::string_view text) {
  using nlohmann::json;
  const json list = ParseJson(text);
  const auto isEntry = [](const json& entry) {
    // A missing member passes only if it is not needed: an entry without "extra" is fine, while a
    // "level" of 3.5 fails as no integer.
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
  // An empty list passes, and one bad entry fails the whole text. Members with other names are
  // ignored.
  return list.is_array() && std::ranges::all_of(list, isEntry);
}

}  // namespace zorvas::platform

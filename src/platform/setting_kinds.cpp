#include "platform/setting_kinds.h"

#include <algorithm>
#include <array>

namespace zorvas::platform {

SettingKind GameSettingKind(std::string_view key) {
  // Writing an integer under any other key throws, so that no new one is missed here.
  constexpr std::array<std::string_view, 5> kIntegers = {"Ad_Index", "BRASSWICK_ADS_COUNT", "ChefId",
                                                         "Notification", "gameAliveUserID"};
  if (std::ranges::find(kIntegers, key) != kIntegers.end()) return SettingKind::kInteger;
  return key == "XpLevelsUnpaid" ? SettingKind::kJsonList : SettingKind::kText;
}

}  // namespace zorvas::platform

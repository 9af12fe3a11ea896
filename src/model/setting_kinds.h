#pragma once

#include <array>
#include <string_view>

#include "platform/settings.h"

// What the game stores under each key of its settings, so that the store can tell a damaged value from one
// of the game's. A test walks every key that the game writes and finds it here.
namespace zorvas {

// The keys that hold an integer. Every other value is a text: Store() writes text.
inline constexpr std::array<std::string_view, 5> kIntegerSettings = {
    "Ad_Index", "BRASSWICK_ADS_COUNT", "ChefId", "Notification", "gameAliveUserID"};
// The unpaid XP levels, as a JSON list in a text.
inline constexpr std::string_view kUnpaidXpLevelsSetting = "XpLevelsUnpaid";

platform::SettingShape GameSettingShape(std::string_view key);

// Whether a text is a JSON list of XP levels as the game writes it: each an object with a whole "level" and a
// boolean "collected", and maybe a whole "extra" and "paid" texts.
bool IsXpLevelList(std::string_view text);

}  // namespace zorvas

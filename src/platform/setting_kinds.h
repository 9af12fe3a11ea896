#pragma once

#include <functional>
#include <string_view>

namespace zorvas::platform {

// What a key of the settings holds, so that a value of another type is taken for damage and not read as
// absent. kAny: the store does not know the key.
enum class SettingKind { kAny, kInteger, kText, kXpLevelList };
using SettingKinds = std::function<SettingKind(std::string_view key)>;

// Whether a text is a JSON list of XP levels as the game writes it: each an object with a whole "level" and a
// boolean "collected", and maybe a whole "extra" and "paid" texts.
bool IsXpLevelList(std::string_view text);

// The game's own settings: integers under the few keys below, the unpaid XP levels as a JSON list in a text,
// and a text under every other key (each stored value goes through Store(), which writes text).
SettingKind GameSettingKind(std::string_view key);

}  // namespace zorvas::platform

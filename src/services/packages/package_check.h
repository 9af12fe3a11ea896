#pragma once

#include <functional>
#include <optional>
#include <string>

// Opens a downloaded kitchen's parts as the kitchen will, before they are installed, so that a package that
// passes here also opens in the game.
namespace zorvas::package_check {

// Reads an area's tables as its kitchen does, from Content::Current(), and throws at a fault. The readers
// of the tables live in the layers above, which set this one.
using TableReader = std::function<void(int area)>;
void SetTableReader(TableReader reader);

// Nothing when the scene and asset parts of cafe `cafe` in `folder` open whole: every file in them, the
// atlas and each of its pictures, every rig of the kitchen and every table through the table reader. Else
// what is wrong.
std::optional<std::string> Check(int cafe, const std::string& folder);

}  // namespace zorvas::package_check

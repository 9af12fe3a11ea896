#pragma once

#include "engine/node.h"

namespace zorvas {

// The maker's other games, numbered as in the configuration's "otherGames".
inline constexpr int kPromotedGameCount = 4;

// A game's moving picture, 16 to 9, in a golden edge. It moves on while the game stands still.
Node& AddGamePoster(Node& parent, int game, Vec2 at, float width);
// A game's icon with its name and one line about it beside that, 96 high.
Node& AddGameHeading(Node& parent, int game, Vec2 at, float width);

}  // namespace zorvas

#pragma once

namespace zorvas {

// What a menu's button does first: asks the map's press gate, if there is one, and clicks. False when the
// press is refused.
bool AcceptPress();

}  // namespace zorvas

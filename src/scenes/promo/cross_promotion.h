#pragma once

#include "scenes/map/map_scene.h"

namespace zorvas {

// The popup that the map offers on three arrivals.
void BuildCrossPromotionPopup(const MapScene& scene);
// A strip, 124 high, that shows the next of the four games each time `parent` becomes active.
Node& BuildCrossPromotionPanel(Node& parent, Vec2 at, float width);

}  // namespace zorvas

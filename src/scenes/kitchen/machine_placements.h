#pragma once

#include "scenes/kitchen/kitchen_scene.h"

namespace zorvas {

// Gives the area's kitchen builder a template for each placement. The level decides which of them appear.
void BuildMachinePlacements(const KitchenScene& kitchen);

}  // namespace zorvas

#pragma once

#include "scenes/kitchen/kitchen_scene.h"

namespace zorvas {

// Everything on a kitchen's canvas that belongs to the level: the HUD, its panels and the fly-ins.
void BuildKitchenScreens(const KitchenScene& kitchen);

}  // namespace zorvas

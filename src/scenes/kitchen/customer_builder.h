#pragma once

#include "scenes/kitchen/kitchen_scene.h"

namespace zorvas {

// The customer director with its stands and its templates.
void BuildCustomerManager(const KitchenScene& kitchen);

}  // namespace zorvas

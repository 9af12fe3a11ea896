#pragma once

#include "machines/machine.h"
#include "scenes/kitchen/kitchen_scene.h"

namespace zorvas {

// Makes `node`, whose rectangle is the tap area, into the object of that placement. Its tick, rings and dish
// hang on the rig's parts "tick", "ring" or "ring0".., and "dish0".
Machine& BuildMachine(const KitchenScene& kitchen, Node& node, ALL_MACHINE_IDS placement,
                      const std::string& rig);

}  // namespace zorvas

#pragma once

#include <string>

#include "engine/node.h"
#include "model/ids/kitchen_ids.h"
#include "model/tables/table.h"

namespace zorvas {

class World;

// What the builders of a kitchen's pieces share. It may be copied into a template that is built later.
struct KitchenScene {
  Node& stage;
  Node& canvas;
  int area;
  Table placements;
  std::string dishRig;
};

// All three kitchens are built by this, each from its own placements.json.
void BuildKitchenScene(World& world, int area);

}  // namespace zorvas

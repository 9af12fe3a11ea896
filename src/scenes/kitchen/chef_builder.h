#pragma once

#include "scenes/kitchen/kitchen_scene.h"

namespace zorvas {

class RecipeHandler;

// The chef, as the avatar that the player has chosen.
void BuildChef(const KitchenScene& kitchen);

// A view for any dish of this kitchen, empty at first. A dish fits 88 by 64 at scale 1.
RecipeHandler& BuildDishView(const KitchenScene& kitchen, Node& parent, Vec2 at = {}, float scale = 1);

// The hidden mark of pending visits, for ChefTarget::tickMark.
Node& BuildTickMark(Node& parent, Vec2 at = {});

}  // namespace zorvas

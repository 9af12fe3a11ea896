#pragma once

#include <array>

#include "model/ids/kitchen_ids.h"

namespace zorvas {

// What a sold dish's price is made of: its own row's price at the upgrade level of `base`, plus its toppings.
struct DishParts {
  RECEIPE_ID dish;
  INGREDIENTS_IDS base;  // None: the dish's own upgrade level
  std::array<INGREDIENTS_IDS, 2> toppings = {INGREDIENTS_IDS::None, INGREDIENTS_IDS::None};
};

// Null for what is never sold.
const DishParts* PartsOf(RECEIPE_ID dish);

// The dish whose row prices this food and its upgrades; NONE for a food that has an ingredient row instead.
RECEIPE_ID FoodDishOf(INGREDIENTS_IDS food);

}  // namespace zorvas

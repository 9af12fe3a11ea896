#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/ids/kitchen_ids.h"

namespace zorvas {

// One picture of a recipe: an ingredient or a machine that the chef visits.
struct RecipeStep {
  INGREDIENTS_IDS food = INGREDIENTS_IDS::None;
  MACHINE_IDS machine = MACHINE_IDS::NONE;
  std::string rig;
  std::map<std::string, int> pose;  // the rig's parameters
  int times = 1;

  // As the player has upgraded it.
  std::string Title() const;
};

struct RecipePage {
  RECEIPE_ID dish;
  std::vector<RecipeStep> steps;
};

inline constexpr int kMostRecipeSteps = 4;

// Reads tables/AREA/recipes.json; throws a TableError for a faulty page.
std::vector<RecipePage> LoadRecipePages(int area);

}  // namespace zorvas

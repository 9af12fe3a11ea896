/*
 * Answers questions about dishes and ingredients by finding the id's row and then picking a column
 * entry by upgrade level. Ids without a row lead to a shared blank row with empty columns, which
 * the two column helpers turn into 0, so the getters need no checks of their own. Overloads
 * without a level take the player's present one from GameData. The food getters first decide
 * whether an ingredient is priced through a dish or by itself.
 */
#include "model/design/receipe_deseigner.h"

#include "model/progress/game_data.h"
#include "model/tables/dish_parts.h"
#include "model/tables/table.h"

namespace zorvas {
namespace {

// Only the blank row has empty columns.
int AtLevel(const std::vector<int>& column, int upgradeLevel) {
  // The empty test must come first, since a blank row has no entry at any level. In a filled
  // column, {10, 12, 15} at level 1 gives 12.
  return column.empty() ? 0 : EntryAt(column, upgradeLevel, "A catalogue row");
}

// The last entry belongs to the highest upgrade level, which makes it the maximum price as long as
// prices rise along the row.
int Last(const std::vector<int>& column) { return column.empty() ? 0 : column.back(); }

}  // namespace

ReceipeDeseigner::ReceipeDeseigner() : Catalogue(ReadCatalogue(Table::Load("catalogue"))) {}

int ReceipeDeseigner::getReceipeDataObjectIndex(RECEIPE_ID id) const {
  return RowIndex(receipedata, &RECEIPE_DATA::receipeId, id);
}

int ReceipeDeseigner::getIngredientDataObjectIndex(INGREDIENTS_IDS id) const {
  return RowIndex(ingdata, &INGREDIENT_DATA::ingId, id);
}

const RECEIPE_DATA& ReceipeDeseigner::Dish(RECEIPE_ID id) const {
  // Static, since callers receive a reference to it; a local row would be gone on return.
  static const RECEIPE_DATA kBlank;
  const int index = getReceipeDataObjectIndex(id);
  return index < 0 ? kBlank : receipedata[index];
}

const INGREDIENT_DATA& ReceipeDeseigner::Ingredient(INGREDIENTS_IDS id) const {
  static const INGREDIENT_DATA kBlank;
  const int index = getIngredientDataObjectIndex(id);
  return index < 0 ? kBlank : ingdata[index];
}

// The pasta's sauce is never sold as a food, whatever row it has.
const INGREDIENT_DATA& ReceipeDeseigner::FoodIngredient(INGREDIENTS_IDS id) const {
  return Ingredient(id == INGREDIENTS_IDS::RedSauce ? INGREDIENTS_IDS::None : id);
}

float ReceipeDeseigner::GetReceipeCookingTime(RECEIPE_ID id) const { return Dish(id).receipeCookingTime; }
float ReceipeDeseigner::GetReceipeBurningTime(RECEIPE_ID id) const { return Dish(id).receipeBurningTime; }
float ReceipeDeseigner::GetReceipeWaitTime(RECEIPE_ID id) const { return Dish(id).receipeWaitingTime; }
float ReceipeDeseigner::getRecipeUnlockedLevel(RECEIPE_ID id) const { return Dish(id).UnlockedAtLevel; }

bool ReceipeDeseigner::IsRecipeUnlocked(RECEIPE_ID id) const {
  // The player's level is an index from 0 while unlock levels count from 1, hence the added 1: a
  // dish unlocked at 3 opens at index 2. An id without a row has unlock level 0 and so counts as
  // unlocked.
  return Dish(id).UnlockedAtLevel <= GameData::Instance().UserCurrentLevel() + 1;
}

int ReceipeDeseigner::GetReceipePrice(RECEIPE_ID id) const {
  const DishParts* parts = PartsOf(id);
  // Both the parts and the catalogue row are required. Without the row check, an uncatalogued dish
  // would still be charged for its toppings.
  if (!parts || getReceipeDataObjectIndex(id) < 0) return 0;

  GameData& progress = GameData::Instance();
  // A dish with a base ingredient is upgraded through that base, so its price follows the base's
  // level; only a dish without one has a level of its own.
  const int level = parts->base == INGREDIENTS_IDS::None ? progress.GetReceipeUpgradeLevel(id)
                                                         : progress.GetIngredientUpgradeLevel(parts->base);
  int price = GetReceipePrice(id, level);
  // Each topping is priced at its own upgrade level. A dish at 12 with toppings at 3 and 4 costs
  // 19.
  for (const INGREDIENTS_IDS topping : parts->toppings) price += GetIngredientPrice(topping);
  return price;
}

int ReceipeDeseigner::GetReceipePrice(RECEIPE_ID id, int upgradeLevel) const {
  return AtLevel(Dish(id).receipePrice, upgradeLevel);
}

int ReceipeDeseigner::GetReceipeMaxPrice(RECEIPE_ID id) const { return Last(Dish(id).receipePrice); }

int ReceipeDeseigner::GetReceipeUpgradePrice(RECEIPE_ID id, int upgradeLevel) const {
  return AtLevel(Dish(id).UpgradePrice, upgradeLevel);
}

int ReceipeDeseigner::GetReceipeXpOnUpgrade(RECEIPE_ID id, int upgradeLevel) const {
  return AtLevel(Dish(id).xpOnUpgrade, upgradeLevel);
}

int ReceipeDeseigner::GetIngredientPrice(INGREDIENTS_IDS id) const {
  // Uses the level reached now; the overload below serves callers that compare levels.
  return GetIngredientPrice(id, GameData::Instance().GetIngredientUpgradeLevel(id));
}

int ReceipeDeseigner::GetIngredientPrice(INGREDIENTS_IDS id, int upgradeLevel) const {
  return AtLevel(Ingredient(id).ingPrice, upgradeLevel);
}

int ReceipeDeseigner::GetIngredientMaxPrice(INGREDIENTS_IDS id) const {
  return Last(Ingredient(id).ingPrice);
}

int ReceipeDeseigner::GetIngredientUpgradePrice(INGREDIENTS_IDS id, int upgradeLevel) const {
  return AtLevel(Ingredient(id).UpgradePrice, upgradeLevel);
}

int ReceipeDeseigner::GetIngredientXpOnUpgrade(INGREDIENTS_IDS id, int upgradeLevel) const {
  return AtLevel(Ingredient(id).xpOnUpgrade, upgradeLevel);
}

int ReceipeDeseigner::GetFoodPrice(INGREDIENTS_IDS id, int upgradeLevel) const {
  // An ingredient that is the base of a dish has its price in that dish's row, and NONE means it
  // is priced by itself. The other food getters choose in the same way, so price, upgrade cost and
  // XP come from the same row.
  const RECEIPE_ID dish = FoodDishOf(id);
  return AtLevel(dish == RECEIPE_ID::NONE ? FoodIngredient(id).ingPrice : Dish(dish).receipePrice,
                 upgradeLevel);
}

int ReceipeDeseigner::GetFoodMaxPrice(INGREDIENTS_IDS id) const {
  const RECEIPE_ID dish = FoodDishOf(id);
  return Last(dish == RECEIPE_ID::NONE ? FoodIngredient(id).ingPrice : Dish(dish).receipePrice);
}

int ReceipeDeseigner::GetFoodUpgradePrice(INGREDIENTS_IDS id, int upgradeLevel) const {
  const RECEIPE_ID dish = FoodDishOf(id);
  return AtLevel(dish == RECEIPE_ID::NONE ? FoodIngredient(id).UpgradePrice : Dish(dish).UpgradePrice,
                 upgradeLevel);
}

int ReceipeDeseigner::GetFoodXpOnUpgrade(INGREDIENTS_IDS id, int upgradeLevel) const {
  const RECEIPE_ID dish = FoodDishOf(id);
  return AtLevel(dish == RECEIPE_ID::NONE ? FoodIngredient(id).xpOnUpgrade : Dish(dish).xpOnUpgrade,
                 upgradeLevel);
}

}  // namespace zorvas

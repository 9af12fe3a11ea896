#pragma once

#include <string>

#include "engine/singleton.h"
#include "model/tables/catalogue_table.h"

namespace zorvas {

// The catalogue of dishes and ingredients: times, prices, upgrade costs and titles. An id without a row
// answers 0, -1 for a position, or the empty text; an upgrade level outside a row throws a TableError.
class ReceipeDeseigner : public Singleton<ReceipeDeseigner>, public Catalogue {
 public:
  ReceipeDeseigner();

  int getReceipeDataObjectIndex(RECEIPE_ID id) const;
  int getIngredientDataObjectIndex(INGREDIENTS_IDS id) const;

  float GetReceipeCookingTime(RECEIPE_ID id) const;
  float GetReceipeBurningTime(RECEIPE_ID id) const;
  float GetReceipeWaitTime(RECEIPE_ID id) const;
  float getRecipeUnlockedLevel(RECEIPE_ID id) const;
  // In the current level.
  bool IsRecipeUnlocked(RECEIPE_ID id) const;

  // What a customer pays now, toppings included.
  int GetReceipePrice(RECEIPE_ID id) const;
  int GetReceipePrice(RECEIPE_ID id, int upgradeLevel) const;
  int GetReceipeMaxPrice(RECEIPE_ID id) const;
  int GetReceipeUpgradePrice(RECEIPE_ID id, int upgradeLevel) const;
  int GetReceipeXpOnUpgrade(RECEIPE_ID id, int upgradeLevel) const;

  int GetIngredientPrice(INGREDIENTS_IDS id) const;
  int GetIngredientPrice(INGREDIENTS_IDS id, int upgradeLevel) const;
  int GetIngredientMaxPrice(INGREDIENTS_IDS id) const;
  int GetIngredientUpgradePrice(INGREDIENTS_IDS id, int upgradeLevel) const;
  int GetIngredientXpOnUpgrade(INGREDIENTS_IDS id, int upgradeLevel) const;

  // A food of the upgrade screen: a base ingredient answers with its dish's row, a topping with its own.
  int GetFoodPrice(INGREDIENTS_IDS id, int upgradeLevel) const;
  int GetFoodMaxPrice(INGREDIENTS_IDS id) const;
  int GetFoodUpgradePrice(INGREDIENTS_IDS id, int upgradeLevel) const;
  int GetFoodXpOnUpgrade(INGREDIENTS_IDS id, int upgradeLevel) const;

  // Titles in the current language (titles.cpp). Some foods are renamed by their last upgrade.
  std::string GetReceipeTittle(RECEIPE_ID id) const;
  std::string GetReceipeTittleFromIngId(INGREDIENTS_IDS id) const;
  std::string GetIngreDientTittle(INGREDIENTS_IDS id) const;
  std::string GetMachineTittle(MACHINE_IDS id) const;
  std::string GetServiceTittle(SERVICE_ID id) const;

 private:
  // A blank row when there is none.
  const RECEIPE_DATA& Dish(RECEIPE_ID id) const;
  const INGREDIENT_DATA& Ingredient(INGREDIENTS_IDS id) const;
  const INGREDIENT_DATA& FoodIngredient(INGREDIENTS_IDS id) const;
};

}  // namespace zorvas

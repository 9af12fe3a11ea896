/*
 * Reads, raises and caps the player's upgrade levels, and keeps which machines are bought.
 * LevelField or BoughtField turns an id into a pointer to its saved field, and the small helpers
 * below take a null pointer to mean that the id has no such field. Maximums come from the design
 * tables through Upgrades(), which also receives the XP for a level that really went up. A service
 * level belongs to the current area; the other ids are looked up across the areas.
 */
#include <algorithm>

#include "model/design/upgrade_deseigner.h"
#include "model/progress/game_data.h"
#include "model/save/saved_fields.h"
#include "model/tables/dish_parts.h"

namespace zorvas {
namespace {

UpgradeDeseigner& Upgrades() { return UpgradeDeseigner::Instance(); }

int LevelIn(const int* field) { return field ? *field : 0; }

// Answers true only when the level went up by one, which is what the callers below give XP for:
// with a maximum of 3, a level of 2 becomes 3, and the next call changes nothing and answers
// false.
bool Raise(int* field, int maximum) {
  if (!field || *field >= maximum) return false;
  ++*field;
  return true;
}

void Limit(int* field, int maximum) {
  if (field) *field = std::min(*field, maximum);
}

}  // namespace

int GameData::GetIngredientUpgradeLevel(INGREDIENTS_IDS id) { return LevelIn(LevelField(gameData_, id)); }
int GameData::GetReceipeUpgradeLevel(RECEIPE_ID id) { return LevelIn(LevelField(gameData_, id)); }
int GameData::GetMachineUpgradeLevel(MACHINE_IDS id) { return LevelIn(LevelField(gameData_, id)); }
int GameData::GetServiceUpgradeLevel(SERVICE_ID id) { return LevelIn(LevelField(CurrentArea(), id)); }

bool GameData::IsIngredientMaxUpgraded(INGREDIENTS_IDS id) {
  return GetIngredientUpgradeLevel(id) >= Upgrades().GetIngredientMaxUpgradeLevel(id);
}

bool GameData::IsReceipeMaxUpgraded(RECEIPE_ID id) {
  return GetReceipeUpgradeLevel(id) >= Upgrades().GetReceipeMaxUpgradeLevel(id);
}

bool GameData::IsMachineMaxUpgraded(MACHINE_IDS id) {
  return GetMachineUpgradeLevel(id) >= Upgrades().GetMachineMaxUpgradeLevel(id);
}

bool GameData::IsServiceMaxUpgraded(SERVICE_ID id) {
  return GetServiceUpgradeLevel(id) >= Upgrades().GetServiceMaxUpgradeLevel(id);
}

void GameData::upgradeIngredientUpgradeLevel(INGREDIENTS_IDS id) {
  if (!Raise(LevelField(gameData_, id), Upgrades().GetIngredientMaxUpgradeLevel(id))) return;
  // Where FoodDishOf names a dish, the XP is counted for the recipe, though the level was capped
  // by the ingredient's maximum.
  if (const RECEIPE_ID dish = FoodDishOf(id); dish != RECEIPE_ID::NONE) {
    Upgrades().AddXpOnReceipeUpgrade(dish);
  } else {
    Upgrades().AddXpOnIngredientUpgrade(id);
  }
}

void GameData::upgradeReceipeUpgradeLevel(RECEIPE_ID id) {
  if (Raise(LevelField(gameData_, id), Upgrades().GetReceipeMaxUpgradeLevel(id)))
    Upgrades().AddXpOnReceipeUpgrade(id);
}

void GameData::UpgradeMachineUpgradeLevel(MACHINE_IDS id) {
  if (Raise(LevelField(gameData_, id), Upgrades().GetMachineMaxUpgradeLevel(id)))
    Upgrades().AddXpOnMachineUpgrade(id);
}

void GameData::UpgradeServiceUpgradeLevel(SERVICE_ID id) {
  if (Raise(LevelField(CurrentArea(), id), Upgrades().GetServiceMaxUpgradeLevel(id)))
    Upgrades().AddXpOnServiceUpgrade(id);
}

bool GameData::IsMachinePurChased(MACHINE_IDS id) {
  const bool* bought = BoughtField(gameData_, id);
  return bought && *bought;
}

void GameData::PurChaseMachine(MACHINE_IDS id) {
  if (bool* bought = BoughtField(gameData_, id)) *bought = true;
}

// A loaded level above the maximum would index outside the design tables.
void GameData::LimitUpgradeLevels() {
  const UpgradeDeseigner& upgrades = Upgrades();
  // The other recipes that have a level share an ingredient's field, which the next loop caps.
  Limit(LevelField(gameData_, RECEIPE_ID::TEA), upgrades.GetReceipeMaxUpgradeLevel(RECEIPE_ID::TEA));
  for (const auto id : AllOf<INGREDIENTS_IDS>())
    Limit(LevelField(gameData_, id), upgrades.GetIngredientMaxUpgradeLevel(id));
  for (const auto id : AllOf<MACHINE_IDS>())
    Limit(LevelField(gameData_, id), upgrades.GetMachineMaxUpgradeLevel(id));
  // Each area holds its own service levels, so all areas are capped and not just the current one.
  for (int area = 0; area < kAreaCount; ++area) {
    for (const auto id : AllOf<SERVICE_ID>()) {
      Limit(LevelField(gameData_.Area(area), id), upgrades.GetServiceMaxUpgradeLevel(area, id));
    }
  }
}

}  // namespace zorvas

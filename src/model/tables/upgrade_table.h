#pragma once

#include <vector>

#include "model/ids/kitchen_ids.h"

namespace zorvas {

class Table;
struct Catalogue;

// One level of a burner (stove, tava, deep fryer). Percentages scale the dish's own times.
struct STOVE_UPGRADE_DATA {
  int StoveCookingPer = 0;
  float StoveCookingTimeToDisplay = 0;
  int StoveBurnPer = 0;
  float StoveBurnTimeToDisplay = 0;
  int StoveQuantity = 0;
  int StoveXp = 0;
  int StovePrice = 0;  // gems
};

// One level of any other machine.
struct UPGRADE_DATA {
  int CookingPer = 0;
  float CookingTimeToDisplay = 0;
  int Quantity = 0;
  int XpOnUpgrade = 0;
  int PurchasePrice = 0;  // gems
};

// An upgradeable machine. Exactly one of its two lists has rows, one for each level from 0.
struct MachineUpgrades {
  MACHINE_IDS id = MACHINE_IDS::NONE;
  int maxUpgrade = 0;
  int unlockAtLevel = 0;
  std::vector<STOVE_UPGRADE_DATA> burnerRows;
  std::vector<UPGRADE_DATA> machineRows;
};

struct FoodUpgrades {
  INGREDIENTS_IDS id = INGREDIENTS_IDS::None;
  int maxUpgrade = 0;
  int unlockAtLevel = 0;
};

// One chef service of one area, with an entry for each level from 0.
struct SERVICE_DATA {
  SERVICE_ID serviceId = SERVICE_ID::None;
  std::vector<int> UpgradePer;
  std::vector<int> XpOnUpgrade;
  std::vector<int> UpgradePrice;  // gems
};

struct AREA_SERVICE_DATA {
  std::vector<SERVICE_DATA> ServiceList;
};

// "Buy upgrade `UpgradeId` once `LevelId` levels are unlocked."
struct RECOMMENDED_MACHINE_DATA {
  MACHINE_IDS MachineId = MACHINE_IDS::NONE;
  int UpgradeId = 0;
  int LevelId = 0;
};

struct RECOMMENDED_FOOD_DATA {
  INGREDIENTS_IDS FoodId = INGREDIENTS_IDS::None;
  int UpgradeId = 0;
  int LevelId = 0;
};

// One area's recommendations, most urgent first.
struct RECOMMENDED_DATA {
  std::vector<RECOMMENDED_MACHINE_DATA> MachinePriorityList;
  std::vector<RECOMMENDED_FOOD_DATA> DishPriorityList;
};

struct UpgradeTables {
  int TEA_MAX_UPGRADE = 0;
  int TEA_UNLOCK_AT_LEVEL = 0;
  std::vector<MachineUpgrades> machines;
  std::vector<FoodUpgrades> foods;
  std::vector<AREA_SERVICE_DATA> AreaServiceData;  // by area
  std::vector<RECOMMENDED_DATA> RecommendedList;   // by area
};

// Reads content/tables/upgrades.json; the catalogue supplies the times shown and must price every food level.
// Throws TableError.
UpgradeTables ReadUpgradeTables(const Table& file, const Catalogue& catalogue);

}  // namespace zorvas

#pragma once

#include <vector>

#include "model/ids/kitchen_ids.h"

namespace zorvas {

class Table;

// One dish. Times are in seconds. Prices are indexed by upgrade level, the XP and the cost of an upgrade by
// the level it reaches.
struct RECEIPE_DATA {
  RECEIPE_ID receipeId = RECEIPE_ID::NONE;
  float receipeCookingTime = 0;
  float receipeBurningTime = 0;
  float receipeWaitingTime = 0;  // the patience of a customer who orders it
  std::vector<int> receipePrice;
  std::vector<int> xpOnUpgrade;
  std::vector<int> UpgradePrice;
  int UnlockedAtLevel = 0;  // a level number, from 1
};

struct INGREDIENT_DATA {
  INGREDIENTS_IDS ingId = INGREDIENTS_IDS::None;
  std::vector<int> ingPrice;
  std::vector<int> xpOnUpgrade;
  std::vector<int> UpgradePrice;
};

struct Catalogue {
  std::vector<RECEIPE_DATA> receipedata;
  std::vector<INGREDIENT_DATA> ingdata;
};

// Reads content/tables/catalogue.json. Throws TableError.
Catalogue ReadCatalogue(const Table& file);

}  // namespace zorvas

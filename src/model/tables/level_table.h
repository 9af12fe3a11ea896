#pragma once

#include <array>
#include <vector>

#include "model/ids/kitchen_ids.h"

namespace zorvas {

class Table;

inline constexpr int kMostDishesPerOrder = 3;

struct CUSTOMER_DATA {
  CUSTOMER_IDS id = CUSTOMER_IDS::BOY;
  CUSTOMER_LOCATION_IDS locId = CUSTOMER_LOCATION_IDS::LOCATION_1;
  float fixRewardTime = 0;  // seconds of patience given back for each dish delivered
  std::vector<RECEIPE_ID> recipeList;
};

// Where the star marks sit, in percent of the coin bar's width.
struct STAR_POSITION_DATA {
  int FirtStarPercentage = 0;
  int SecondStarPercentage = 0;
  int ThirdStarPercentage = 0;
};

// One designed level. Times are in seconds.
struct LEVEL_DATA {
  bool AllowRandomCustomerId = false;
  bool AllowRandomCustomerLocID = false;
  bool ShuffleCustomerListPermission = false;
  bool SuperStoveOn = false;
  int WinXp = 0;
  float MaxLevelTime = 0;            // 0: the level ends with its last customer
  float CustomerMinLongerDelay = 0;  // between batches
  float CustomerMaxLongerDelay = 0;
  float CustomerShorterDelay = 0;  // within a batch
  int CustomerMaxSlotOpen = 0;
  int MaxCustomerToSpawnAtFirstTime = 0;
  std::array<int, 3> MaxLevelCoins{};  // a target for each star; the first passes the level
  std::vector<CUSTOMER_DATA> currentCustomers;
  std::vector<INGREDIENTS_IDS> currentIngredients;
  std::vector<MACHINE_IDS> currentMachines;
  float ComboTime = 0;
  std::array<int, 3> ComboValues{};  // coins for three, four and five dishes in a row
  int VipTip = 0;
  std::vector<CUSTOMER_DATA> currentVipCustomers;  // come only the first time the level is played
  STAR_POSITION_DATA starPositions;
};

struct AREA_DATA {
  std::vector<LEVEL_DATA> levelData;
};

// Reads one file of content/tables/levels. Throws TableError.
AREA_DATA ReadAreaLevels(const Table& file);

}  // namespace zorvas

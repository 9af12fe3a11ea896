#pragma once

#include <vector>

#include "engine/singleton.h"
#include "model/tables/level_table.h"

namespace zorvas {

// The designed levels of every area, and which area is the current one. Answers are about the current level
// at the moment of the call.
class LevelDesigner : public Singleton<LevelDesigner> {
 public:
  static constexpr int LOGO_SCENE_INDEX = 0;
  static constexpr int MAP_SCENE_INDEX = 1;
  static constexpr int CHAWL_SCENE_INDEX = 2;

  LevelDesigner();

  float ChefWalkSpeed = 10;  // world units a second
  float CustomerSpawnDelayForExtraCustomer = 3;
  std::vector<AREA_DATA> areaData;

  int AreaIndex() const { return areaIndex_; }
  void loadArea(int areaIndex) { areaIndex_ = areaIndex; }
  int UserCurrentLevel() const;
  void SetUserCurrentLevel(int level);

  // Each throws a TableError outside the designed rows.
  int LevelCount(int area) const;
  const LEVEL_DATA& Level(int area, int level) const;
  const LEVEL_DATA& CurrentLevel() const { return Level(areaIndex_, UserCurrentLevel()); }

  bool IsRandomCutomerId() const { return CurrentLevel().AllowRandomCustomerId; }
  bool IsRandomStandLoction() const { return CurrentLevel().AllowRandomCustomerLocID; }
  bool ISShuffleCustomerListPermission() const { return CurrentLevel().ShuffleCustomerListPermission; }
  bool IsSuperStoveOn() const { return CurrentLevel().SuperStoveOn; }
  int WinXp() const { return CurrentLevel().WinXp; }
  float MaxLevelTime() const { return CurrentLevel().MaxLevelTime; }
  float CustomerMinLongerDelay() const { return CurrentLevel().CustomerMinLongerDelay; }
  float CustomerMaxLongerDelay() const { return CurrentLevel().CustomerMaxLongerDelay; }
  float CustomerShorterDelay() const { return CurrentLevel().CustomerShorterDelay; }
  int CustomerMaxSlotOpen() const { return CurrentLevel().CustomerMaxSlotOpen; }
  int MaxCustomerToSPawnAtFirstTime() const { return CurrentLevel().MaxCustomerToSpawnAtFirstTime; }
  const std::array<int, 3>& LevelCoinsTargetList() const { return CurrentLevel().MaxLevelCoins; }
  int MaxLevelCoins() const { return LevelCoinsTargetList().back(); }
  const std::vector<CUSTOMER_DATA>& GetCustomerData() const { return CurrentLevel().currentCustomers; }
  const std::vector<CUSTOMER_DATA>& GetVipCustomerData() const { return CurrentLevel().currentVipCustomers; }
  int GetVipTip() const { return CurrentLevel().VipTip; }
  float ComboResetTime() const { return CurrentLevel().ComboTime; }
  const std::array<int, 3>& ComboValuesList() const { return CurrentLevel().ComboValues; }

  // XP levels count from 1; those beyond the table repeat its last row.
  int GetXpPointsForXpLevel(int xpLevel) const;
  int GetCoinsForXpLevel(int xpLevel) const;
  int GetGemsForXpLevel(int xpLevel) const;

 private:
  int areaIndex_ = kChawlArea;
};

// Where the current level's star marks sit on the coin bar.
class StarPositionSystem : public Singleton<StarPositionSystem> {
 public:
  const STAR_POSITION_DATA& GetStarPositionData() const {
    return LevelDesigner::Instance().CurrentLevel().starPositions;
  }
};

}  // namespace zorvas

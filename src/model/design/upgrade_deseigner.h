#pragma once

#include <vector>

#include "engine/singleton.h"
#include "model/tables/upgrade_table.h"

namespace zorvas {

// What upgrades exist, what they do and cost, and which one to suggest next. Machines and chef services cost
// gems, foods coins. An id without a row answers 0 or an empty list.
class UpgradeDeseigner : public Singleton<UpgradeDeseigner>, public UpgradeTables {
 public:
  UpgradeDeseigner();

  int GetIngredientMaxUpgradeLevel(INGREDIENTS_IDS id) const { return Food(id).maxUpgrade; }
  int GetMachineMaxUpgradeLevel(MACHINE_IDS id) const { return Machine(id).maxUpgrade; }
  int GetReceipeMaxUpgradeLevel(RECEIPE_ID id) const { return id == RECEIPE_ID::TEA ? TEA_MAX_UPGRADE : 0; }
  int GetServiceMaxUpgradeLevel(SERVICE_ID id) const;
  int GetServiceMaxUpgradeLevel(int area, SERVICE_ID id) const;

  // Unlock levels are compared with the area's number of unlocked levels.
  int GetIngredientUnlockLevel(INGREDIENTS_IDS id) const { return Food(id).unlockAtLevel; }
  int GetMachineUnlockLevel(MACHINE_IDS id) const { return Machine(id).unlockAtLevel; }
  bool IsFoodUnlocked(INGREDIENTS_IDS id) const;
  bool IsMachineUnlocked(MACHINE_IDS id) const;

  // A row for each upgrade level from 0. Burners have only a burner list, other machines only the other.
  const std::vector<UPGRADE_DATA>& GetUpgradeList(MACHINE_IDS id) const { return Machine(id).machineRows; }
  const std::vector<STOVE_UPGRADE_DATA>& GetBurnerUpgradeList(MACHINE_IDS id) const {
    return Machine(id).burnerRows;
  }
  const std::vector<STOVE_UPGRADE_DATA>& GetStoveUpgradeList() const {
    return GetBurnerUpgradeList(MACHINE_IDS::STOVE);
  }
  const std::vector<STOVE_UPGRADE_DATA>& GetDosaTavaUpgradeList() const {
    return GetBurnerUpgradeList(MACHINE_IDS::DOSA_TAVA);
  }
  const std::vector<STOVE_UPGRADE_DATA>& GetR3DeefFryerUpgradeList() const {
    return GetBurnerUpgradeList(MACHINE_IDS::R3_DEEP_FRYER);
  }

  // The current area's services. GetServiceData throws a TableError when the area lacks that one.
  int GetServiceIndex(SERVICE_ID id) const;
  const SERVICE_DATA& GetServiceData(SERVICE_ID id) const;
  int GetServiceSpeedPercentage() const { return ServicePercentage(SERVICE_ID::CHEF_SPEED_ID); }
  int GetServiceBaseBonus() const { return ServicePercentage(SERVICE_ID::BONUS_ID); }
  int GetServiceCustomerPatainceTime() const { return ServicePercentage(SERVICE_ID::CUSTOMER_PATIENCE_ID); }
  int GetServiceServeTimePercentage() const { return ServicePercentage(SERVICE_ID::SERVING_TIME); }

  // By the level that the upgrade reaches.
  int GetFoodUpgradeXp(INGREDIENTS_IDS id, int upgradeLevel) const;
  int GetFoodUpgradePice(INGREDIENTS_IDS id, int upgradeLevel) const;

  // Whether `upgrade` is the very next one to buy, and `fromLevel` levels are unlocked.
  bool IsMachineRecommended(MACHINE_IDS id, int upgrade, int fromLevel) const;
  bool IsFoodRecommended(INGREDIENTS_IDS id, int upgrade, int fromLevel) const;
  // The first that holds in the current area's list, or none.
  MACHINE_IDS GetRecommendedMachine() const;
  INGREDIENTS_IDS GetRecommendedFood() const;

  // Each raises ModelSignals::upgradeXpEarned with the XP of the level just reached.
  void AddXpOnMachineUpgrade(MACHINE_IDS id) const;
  void AddXpOnServiceUpgrade(SERVICE_ID id) const;
  void AddXpOnReceipeUpgrade(RECEIPE_ID id) const;
  void AddXpOnIngredientUpgrade(INGREDIENTS_IDS id) const;

 private:
  // A blank row when there is none.
  const MachineUpgrades& Machine(MACHINE_IDS id) const;
  const FoodUpgrades& Food(INGREDIENTS_IDS id) const;
  const std::vector<SERVICE_DATA>& Services(int area) const;
  const RECOMMENDED_DATA& Recommendations() const;
  int ServicePercentage(SERVICE_ID id) const;
};

}  // namespace zorvas

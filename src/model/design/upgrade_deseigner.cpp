/*
 * Combines the upgrade rows read at construction with the player's levels from GameData and the
 * current area from LevelDesigner, both asked again on each call. Machine and food queries fall
 * back to a blank row, while service queries first find the service in the area's list.
 * Recommendations walk a priority list and test its entries against progress. The XP methods use
 * the level GameData holds at that moment, so the new level has to be stored before they are
 * called.
 */
#include "model/design/upgrade_deseigner.h"

#include "model/design/level_designer.h"
#include "model/design/receipe_deseigner.h"
#include "model/progress/game_data.h"
#include "model/signals.h"
#include "model/tables/table.h"

namespace zorvas {
namespace {

GameData& Progress() { return GameData::Instance(); }
int CurrentArea() { return LevelDesigner::Instance().AreaIndex(); }

// A column holds one entry per upgrade level, so level 0 reads the first entry.
int AtCurrentLevel(const std::vector<int>& column, SERVICE_ID id) {
  return EntryAt(column, Progress().GetServiceUpgradeLevel(id), "A service row");
}

}  // namespace

UpgradeDeseigner::UpgradeDeseigner()
    : UpgradeTables(ReadUpgradeTables(Table::Load("upgrades"), ReceipeDeseigner::Instance())) {}

const MachineUpgrades& UpgradeDeseigner::Machine(MACHINE_IDS id) const {
  // Static, so the returned reference outlives the call; the ids without a row share it.
  static const MachineUpgrades kBlank;
  const MachineUpgrades* row = FindRow(machines, &MachineUpgrades::id, id);
  return row ? *row : kBlank;
}

const FoodUpgrades& UpgradeDeseigner::Food(INGREDIENTS_IDS id) const {
  static const FoodUpgrades kBlank;
  const FoodUpgrades* row = FindRow(foods, &FoodUpgrades::id, id);
  return row ? *row : kBlank;
}

const std::vector<SERVICE_DATA>& UpgradeDeseigner::Services(int area) const {
  return EntryAt(AreaServiceData, area, "The service table").ServiceList;
}

const RECOMMENDED_DATA& UpgradeDeseigner::Recommendations() const {
  return EntryAt(RecommendedList, CurrentArea(), "The recommendation table");
}

int UpgradeDeseigner::GetServiceMaxUpgradeLevel(SERVICE_ID id) const {
  return GetServiceMaxUpgradeLevel(CurrentArea(), id);
}

int UpgradeDeseigner::GetServiceMaxUpgradeLevel(int area, SERVICE_ID id) const {
  const SERVICE_DATA* row = FindRow(Services(area), &SERVICE_DATA::serviceId, id);
  // The column starts at level 0, so five entries give a maximum of 4.
  return row ? static_cast<int>(row->UpgradePer.size()) - 1 : 0;
}

bool UpgradeDeseigner::IsFoodUnlocked(INGREDIENTS_IDS id) const {
  // An id without a row has unlock level 0, so it passes as unlocked even at 0 unlocked levels.
  return Progress().UnlockedLevel() >= GetIngredientUnlockLevel(id);
}

bool UpgradeDeseigner::IsMachineUnlocked(MACHINE_IDS id) const {
  return Progress().UnlockedLevel() >= GetMachineUnlockLevel(id);
}

int UpgradeDeseigner::GetServiceIndex(SERVICE_ID id) const {
  return RowIndex(Services(CurrentArea()), &SERVICE_DATA::serviceId, id);
}

const SERVICE_DATA& UpgradeDeseigner::GetServiceData(SERVICE_ID id) const {
  return EntryAt(Services(CurrentArea()), GetServiceIndex(id), "The area's service list");
}

int UpgradeDeseigner::ServicePercentage(SERVICE_ID id) const {
  // The index test comes first because GetServiceData throws for a service the area lacks.
  return GetServiceIndex(id) < 0 ? 0 : AtCurrentLevel(GetServiceData(id).UpgradePer, id);
}

int UpgradeDeseigner::GetFoodUpgradeXp(INGREDIENTS_IDS id, int upgradeLevel) const {
  return ReceipeDeseigner::Instance().GetFoodXpOnUpgrade(id, upgradeLevel);
}

int UpgradeDeseigner::GetFoodUpgradePice(INGREDIENTS_IDS id, int upgradeLevel) const {
  return ReceipeDeseigner::Instance().GetFoodUpgradePrice(id, upgradeLevel);
}

bool UpgradeDeseigner::IsMachineRecommended(MACHINE_IDS id, int upgrade, int fromLevel) const {
  // At level 2 only an entry for upgrade 3 can match; entries for 2 or 4 are passed over.
  return !Progress().IsMachineMaxUpgraded(id) && upgrade == Progress().GetMachineUpgradeLevel(id) + 1 &&
         Progress().UnlockedLevel() >= fromLevel;
}

bool UpgradeDeseigner::IsFoodRecommended(INGREDIENTS_IDS id, int upgrade, int fromLevel) const {
  return !Progress().IsIngredientMaxUpgraded(id) && upgrade == Progress().GetIngredientUpgradeLevel(id) + 1 &&
         Progress().UnlockedLevel() >= fromLevel;
}

MACHINE_IDS UpgradeDeseigner::GetRecommendedMachine() const {
  // List order is the priority: the first match wins, and an entry already bought gives way to
  // later ones.
  for (const auto& [id, upgrade, fromLevel] : Recommendations().MachinePriorityList) {
    if (IsMachineRecommended(id, upgrade, fromLevel)) return id;
  }
  return MACHINE_IDS::NONE;
}

INGREDIENTS_IDS UpgradeDeseigner::GetRecommendedFood() const {
  for (const auto& [id, upgrade, fromLevel] : Recommendations().DishPriorityList) {
    if (IsFoodRecommended(id, upgrade, fromLevel)) return id;
  }
  return INGREDIENTS_IDS::None;
}

void UpgradeDeseigner::AddXpOnMachineUpgrade(MACHINE_IDS id) const {
  const MachineUpgrades& machine = Machine(id);
  const int level = Progress().GetMachineUpgradeLevel(id);
  // Whichever list is filled decides the XP column; with both empty no signal is raised. The level
  // indexes the row directly, so reaching level 3 pays the fourth row's XP.
  if (!machine.burnerRows.empty()) {
    Signals().upgradeXpEarned(EntryAt(machine.burnerRows, level, NameOf(id)).StoveXp);
  } else if (!machine.machineRows.empty()) {
    Signals().upgradeXpEarned(EntryAt(machine.machineRows, level, NameOf(id)).XpOnUpgrade);
  }
}

void UpgradeDeseigner::AddXpOnServiceUpgrade(SERVICE_ID id) const {
  if (GetServiceIndex(id) >= 0) Signals().upgradeXpEarned(AtCurrentLevel(GetServiceData(id).XpOnUpgrade, id));
}

void UpgradeDeseigner::AddXpOnReceipeUpgrade(RECEIPE_ID id) const {
  // Unlike the machine and service methods, this has no branch that skips the signal, so an XP of
  // 0 is sent too.
  Signals().upgradeXpEarned(
      ReceipeDeseigner::Instance().GetReceipeXpOnUpgrade(id, Progress().GetReceipeUpgradeLevel(id)));
}

void UpgradeDeseigner::AddXpOnIngredientUpgrade(INGREDIENTS_IDS id) const {
  Signals().upgradeXpEarned(
      ReceipeDeseigner::Instance().GetIngredientXpOnUpgrade(id, Progress().GetIngredientUpgradeLevel(id)));
}

}  // namespace zorvas

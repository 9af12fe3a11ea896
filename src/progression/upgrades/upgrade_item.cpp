/*
 * Gives machines, foods and services one interface, choosing the source of an answer by the item's
 * tab. Levels and purchases are read from GameData, limits, prices and unlocking from
 * UpgradeDeseigner, and selections from Constant, so the answers follow the player's progress.
 * ListOf gives the rows of a tab, while SelectedOn and Select read and write the current area's
 * choice.
 */
#include "progression/upgrades/upgrade_item.h"

#include <algorithm>

#include "machines/builders/machine_deseigner.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"
#include "model/progress/game_data.h"

namespace zorvas {
namespace {

using enum UpGradeScreenId;

constexpr std::array<MACHINE_IDS, kAreaCount> kExtraStorages = {
    MACHINE_IDS::R1_EXTRA_STORAGE, MACHINE_IDS::R2_EXTRA_STORAGE, MACHINE_IDS::R3_EXTRA_STORAGE};

int Area() { return LevelDesigner::Instance().AreaIndex(); }
GameData& Progress() { return GameData::Instance(); }
const UpgradeDeseigner& Design() { return UpgradeDeseigner::Instance(); }

}  // namespace

std::vector<UpgradeItem> UpgradeItem::ListOf(int area, UpGradeScreenId tab) {
  const AreaMachineEuipmentServices& stock = MachineDeseigner::Instance().MES_AreaWiseData.at(area);
  if (tab == FoodScreen) return {stock.ingList.begin(), stock.ingList.end()};
  if (tab == ChefScreen) return {stock.servList.begin(), stock.servList.end()};

  std::vector<UpgradeItem> items{kSuperBurners[area]};
  // The chawl has no place for a second shelf.
  if (area != kChawlArea) items.emplace_back(kExtraStorages[area]);
  for (const MACHINE_IDS machine : stock.machinesList) items.emplace_back(machine);
  return items;
}

// Any tab but food and chef falls through to the machine, None included, so a caller has to rule
// that out first.
UpgradeItem UpgradeItem::SelectedOn(UpGradeScreenId tab) {
  if (tab == FoodScreen) return Constant::CurrentSelectedInGreDient[Area()];
  if (tab == ChefScreen) return Constant::CurrentSelectedService[Area()];
  return Constant::CurrentSelectedMachine[Area()];
}

// Writes what SelectedOn reads. Each tab has its own slot, so choosing a food leaves the chosen
// machine alone.
void UpgradeItem::Select() const {
  if (tab_ == MachineScreen) Constant::CurrentSelectedMachine[Area()] = Machine();
  if (tab_ == FoodScreen) Constant::CurrentSelectedInGreDient[Area()] = Food();
  if (tab_ == ChefScreen) Constant::CurrentSelectedService[Area()] = Service();
}

// Compares with the values that FoodUpgradeManager::setItemInfo last stored, so that must run
// first.
bool UpgradeItem::IsRecommended() const {
  return *this == Constant::CurrentRecommendedMachine || *this == Constant::CurrentRecommendedInGreDient;
}

bool UpgradeItem::IsBurner() const { return !Design().GetBurnerUpgradeList(Machine()).empty(); }
bool UpgradeItem::IsSuperBurner() const { return std::ranges::count(kSuperBurners, Machine()) > 0; }
bool UpgradeItem::IsExtraStorage() const { return std::ranges::count(kExtraStorages, Machine()) > 0; }

std::string UpgradeItem::Title() const {
  const ReceipeDeseigner& catalogue = ReceipeDeseigner::Instance();
  if (tab_ == FoodScreen) return catalogue.GetReceipeTittleFromIngId(Food());
  if (tab_ == ChefScreen) return catalogue.GetServiceTittle(Service());
  return catalogue.GetMachineTittle(Machine());
}

int UpgradeItem::Level() const {
  if (tab_ == FoodScreen) return Progress().GetIngredientUpgradeLevel(Food());
  if (tab_ == ChefScreen) return Progress().GetServiceUpgradeLevel(Service());
  return Progress().GetMachineUpgradeLevel(Machine());
}

int UpgradeItem::MaxLevel() const {
  if (tab_ == FoodScreen) return Design().GetIngredientMaxUpgradeLevel(Food());
  if (tab_ == ChefScreen) return Design().GetServiceMaxUpgradeLevel(Service());
  return Design().GetMachineMaxUpgradeLevel(Machine());
}

// A premium item goes by its purchase flag, not its level. Others are done at the last level: with
// a maximum of 3, level 3 is complete.
bool UpgradeItem::IsComplete() const {
  return IsPremium() ? Progress().IsMachinePurChased(Machine()) : Level() >= MaxLevel();
}

bool UpgradeItem::IsUnlocked() const {
  if (tab_ == FoodScreen) return Design().IsFoodUnlocked(Food());
  // Services and premium items are open from the start, so UnlockLevel matters only for foods and
  // ordinary machines.
  return tab_ == ChefScreen || IsPremium() || Design().IsMachineUnlocked(Machine());
}

int UpgradeItem::UnlockLevel() const {
  return tab_ == FoodScreen ? Design().GetIngredientUnlockLevel(Food())
                            : Design().GetMachineUnlockLevel(Machine());
}

UpgradeCost UpgradeItem::NextCost() const {
  // Needs an item that is not complete, since the at() lookups throw once next passes the last
  // row. At level 1 the cost is read from row 2.
  const int next = Level() + 1;
  if (tab_ == FoodScreen)
    return {Design().GetFoodUpgradePice(Food(), next), Design().GetFoodUpgradeXp(Food(), next)};
  if (tab_ == ChefScreen) {
    const SERVICE_DATA& service = Design().GetServiceData(Service());
    return {service.UpgradePrice.at(next), service.XpOnUpgrade.at(next)};
  }
  // Burners keep their prices in a table of their own, so they are sorted out before the ordinary
  // rows.
  if (IsBurner()) {
    const STOVE_UPGRADE_DATA& row = Design().GetBurnerUpgradeList(Machine()).at(next);
    return {row.StovePrice, row.StoveXp};
  }
  const UPGRADE_DATA& row = Design().GetUpgradeList(Machine()).at(next);
  return {row.PurchasePrice, row.XpOnUpgrade};
}

}  // namespace zorvas

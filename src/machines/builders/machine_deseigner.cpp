/*
 * Chooses the builder for the current area and feeds it the level's machines, then its
 * ingredients, then the extras. The same object is also the builder for an area that has none of
 * its own, using the tables below. Machines and FindMachine go through BuilderOf as well, so
 * callers need not know which area is loaded. The upgrade lists are read once, in the constructor,
 * and need no kitchen.
 */
#include "machines/builders/machine_deseigner.h"

#include "engine/content/content.h"
#include "machines/builders/machine_deseigner2.h"
#include "machines/builders/machine_deseigner3.h"
#include "model/design/level_designer.h"
#include "model/tables/table.h"

namespace zorvas {
namespace {

using Kind = MACHINE_IDS;
using At = ALL_MACHINE_IDS;
using enum INGREDIENTS_IDS;

// The closing 1 is the number of stoves open whatever the upgrade level.
constexpr KitchenBuilder::Burners kStoves{Kind::STOVE, At::STOVE1, At::STOVE6, 1};

constexpr KitchenBuilder::Appliance kAppliances[] = {
    {Kind::KETALI, At::KETALI},
    {Kind::PASTA_MAKER, At::PASTA_MAKER},
    {Kind::OVEN, At::OVEN},
    {Kind::GRILLER, At::GRILLER},
};

// The first three share a machine kind and differ by placement, so each gets its own object and
// its own ingredient's upgrade level.
constexpr KitchenBuilder::Station kStations[] = {
    {Egg, Kind::STOVE_INGREDIENT_MACHINE, At::STOVE_INGREDIENT_SLOT1},
    {Noodles, Kind::STOVE_INGREDIENT_MACHINE, At::STOVE_INGREDIENT_SLOT2},
    {AlooTikki, Kind::STOVE_INGREDIENT_MACHINE, At::STOVE_INGREDIENT_SLOT3},
    {Cheese, Kind::CHEESE_INGREDIENT_MACHINE, At::CHEESE_INGRDIENT},
    {Tomato, Kind::TOMATO_INGREDIENT_MACHINE, At::TOMATO_INGRDIENT},
    {Pasta, Kind::PASTA_INGREDIENT_MACHINE, At::PASTA_INGREDIENT},
    {Olives, Kind::OLIVE_INGREDIENT_MACHINE, At::OLIVE_INGREDIENT},
};

template <class Id>
std::vector<Id> IdsOf(const Table& list) {
  std::vector<Id> ids;
  for (const Table& row : list.Rows()) ids.push_back(row.Get<Id>("id"));
  return ids;
}

}  // namespace

MachineDeseigner::MachineDeseigner() : KitchenBuilder(kStoves, kAppliances, kStations) {
  const Table upgrades = Table::Load("upgrades");
  // An area's index in MES_AreaWiseData is its position in kAreaNames.
  for (const std::string_view name : kAreaNames) {
    const Table area = upgrades[name];
    MES_AreaWiseData.push_back({IdsOf<MACHINE_IDS>(area["machines"]), IdsOf<INGREDIENTS_IDS>(area["foods"]),
                                IdsOf<SERVICE_ID>(area["services"])});
    // Red sauce has a saved level but no price to raise.
    std::erase(MES_AreaWiseData.back().ingList, RedSauce);
  }
}

void MachineDeseigner::StartLevel() {
  const LevelDesigner& levels = LevelDesigner::Instance();
  initLevel(levels.AreaIndex(), levels.UserCurrentLevel());
}

void MachineDeseigner::initLevel(int area, int level) {
  const LEVEL_DATA& row = LevelDesigner::Instance().Level(area, level);
  KitchenBuilder* builder = BuilderOf(area);
  // Reached when the canteen's or the café's scene is not loaded; failing here is clearer than a
  // kitchen left empty.
  if (!builder) throw ContentError("the kitchen scene has no builder for its area");

  // Drops the handles of the level before, which Machines would otherwise go on listing and
  // GetAvailableMAchine could be given through StoveMachines.
  builder->Forget();
  for (const MACHINE_IDS kind : row.currentMachines) builder->loadMachines(kind);
  for (const INGREDIENTS_IDS ingredient : row.currentIngredients) builder->loadIngredient(ingredient);
  // Has to come last, because the canteen decides about its crate by looking at what has been
  // placed.
  builder->LoadExtras();
}

KitchenBuilder* MachineDeseigner::BuilderOf(int area) {
  if (area == kCanteenArea) return MachineDeseigner2::Instance();
  if (area == kCafeArea) return MachineDeseigner3::Instance();
  return this;
}

std::vector<Machine*> MachineDeseigner::Machines() {
  std::vector<Machine*> machines;
  if (const KitchenBuilder* builder = BuilderOf(LevelDesigner::Instance().AreaIndex())) {
    for (const Handle<Machine>& machine : builder->Placed()) {
      // This builder outlives the kitchen scene, so its list can hold handles whose machines are
      // gone; they are left out.
      if (machine) machines.push_back(machine.Get());
    }
  }
  return machines;
}

Machine* MachineDeseigner::FindMachine(ALL_MACHINE_IDS placement) {
  for (Machine* machine : Machines()) {
    if (machine->MachineId() == placement) return machine;
  }
  return nullptr;
}

}  // namespace zorvas

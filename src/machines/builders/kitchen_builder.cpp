/*
 * Turns the kinds and ingredients of a level into placed machines. The builder's tables give a
 * placement for each, machinedata gives the row for that placement, and Place creates the object,
 * after which Init starts it at the saved upgrade level. Handles to all of them gather in placed_,
 * so Forget has to run before another level is loaded.
 */
#include "machines/builders/kitchen_builder.h"

#include <algorithm>

#include "engine/node.h"
#include "model/design/upgrade_deseigner.h"
#include "model/progress/game_data.h"
#include "model/tables/table.h"

namespace zorvas {
namespace {

// Every kitchen has these.
constexpr KitchenBuilder::Appliance kFurniture[] = {{MACHINE_IDS::DUSTBIN, ALL_MACHINE_IDS::DUSTBIN},
                                                    {MACHINE_IDS::STORAGE, ALL_MACHINE_IDS::STORAGE}};

float ScaleAt(ALL_MACHINE_IDS placement) {
  using enum ALL_MACHINE_IDS;
  switch (placement) {
    case R3_DEEP_FRYER_SLOT3:
    case R3_DEEP_FRYER_SLOT4:
    case R3_UNFRIED_WADA_INGREDIENT_MACHINE: return 0.9f;
    case R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE: return 1.3f;
    default: return 1;
  }
}

}  // namespace

Machine* GetAvailableMAchine(const MachineList& burners) {
  const auto free = std::ranges::find_if(
      burners, [](const Handle<Machine>& burner) { return burner->SlotsIn(MACHINE_STATE::IDLE) > 0; });
  return free == burners.end() ? nullptr : free->Get();
}

void KitchenBuilder::loadMachines(MACHINE_IDS kind) {
  if (kind == burnerRow_.kind) LoadBurners();
  for (const std::span<const Appliance> list : {appliances_, std::span<const Appliance>(kFurniture)}) {
    const auto appliance = std::ranges::find(list, kind, &Appliance::kind);
    if (appliance != list.end()) Load(*appliance);
  }
}

void KitchenBuilder::loadIngredient(INGREDIENTS_IDS ingredient) {
  const auto station = std::ranges::find(stations_, ingredient, &Station::ingredient);
  if (station == stations_.end()) return;
  if (Machine* machine = getMachineDataObject(station->placement, station->kind)) {
    // The level is the ingredient's own, not that of the machine kind, because several ingredients
    // can share one kind.
    machine->Init(false, GameData::Instance().GetIngredientUpgradeLevel(ingredient));
  }
}

void KitchenBuilder::Forget() {
  placed_.clear();
  burners_.clear();
}

Machine* KitchenBuilder::Load(const Appliance& appliance) {
  Machine* machine = getMachineDataObject(appliance.placement, appliance.kind);
  if (machine) machine->Init(false, GameData::Instance().GetMachineUpgradeLevel(appliance.kind));
  return machine;
}

void KitchenBuilder::LoadIfBought(const Appliance& appliance) {
  if (GameData::Instance().IsMachinePurChased(appliance.kind)) Load(appliance);
}

Machine* KitchenBuilder::getMachineDataObject(ALL_MACHINE_IDS placement, MACHINE_IDS kind) {
  const MACHINE_DATA* row = FindRow(machinedata, &MACHINE_DATA::machineId, placement);
  return row ? &Place(*row, kind) : nullptr;
}

Machine& KitchenBuilder::Place(const MACHINE_DATA& row, MACHINE_IDS kind) {
  Machine& machine = row.machinePrefeb();
  const float scale = ScaleAt(row.machineId);
  machine.GetNode().SetPosition(row.machinePosition).SetScale(scale);
  // Cancels the machine's scale: at 0.9 the tick gets about 1.11 and keeps its full size.
  if (machine.tickMark) machine.tickMark->SetScale(1 / scale);
  machine.ChefStandPosition = row.chefPosition;
  // Each caller runs Init after Place, so the id and the type are already set by then.
  machine.SetMachineId(row.machineId);
  machine.SetMachineType(kind);
  placed_.emplace_back(machine);
  return machine;
}

void KitchenBuilder::LoadBurners() {
  const int level = GameData::Instance().GetMachineUpgradeLevel(burnerRow_.kind);
  const auto& upgrades = UpgradeDeseigner::Instance().GetBurnerUpgradeList(burnerRow_.kind);
  // The upgrade can only add to the burners that are open from the start: with alwaysOpen at 2, a
  // StoveQuantity of 1 still opens 2, and 3 opens 3.
  const int open = std::max(burnerRow_.alwaysOpen, EntryAt(upgrades, level, "burner upgrades").StoveQuantity);

  burners_.clear();
  for (const MACHINE_DATA& row : machinedata) {
    // This relies on the row's ids lying together in ALL_MACHINE_IDS, with no other machine's id
    // between first and last.
    if (row.machineId < burnerRow_.first || row.machineId > burnerRow_.last) continue;
    Machine& burner = Place(row, burnerRow_.kind);
    // The count before adding is this burner's index. With 3 open, indices 0 to 2 start unlocked
    // and index 3 locked, so the order of the rows in machinedata decides which ones open first.
    burner.Init(std::ssize(burners_) >= open, level);
    burners_.emplace_back(burner);
  }
}

}  // namespace zorvas

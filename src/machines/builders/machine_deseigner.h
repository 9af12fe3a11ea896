#pragma once

#include "engine/singleton.h"
#include "machines/builders/kitchen_builder.h"

namespace zorvas {

// What can be upgraded in one area.
struct AreaMachineEuipmentServices {
  std::vector<MACHINE_IDS> machinesList;
  std::vector<INGREDIENTS_IDS> ingList;
  std::vector<SERVICE_ID> servList;
};

// Furnishes the kitchen for a level: the chawl by itself, the other two through their scenes' builders. It is
// long-lived, because the upgrade screen reads its lists on the map; the kitchen scene supplies the
// placements.
class MachineDeseigner : public Singleton<MachineDeseigner>, public KitchenBuilder {
 public:
  MachineDeseigner();

  // By area, in the order of content/tables/upgrades.json.
  std::vector<AreaMachineEuipmentServices> MES_AreaWiseData;

  void StartLevel();

  const MachineList& StoveMachines() const { return burners_; }
  // Every object of the loaded kitchen, whichever its area; none outside a kitchen.
  std::vector<Machine*> Machines();
  // Null when the level does not have it.
  Machine* FindMachine(ALL_MACHINE_IDS placement);

 private:
  void initLevel(int area, int level);
  // Null when that area's scene is not loaded.
  KitchenBuilder* BuilderOf(int area);
};

}  // namespace zorvas

#pragma once

#include <functional>
#include <span>
#include <vector>

#include "machines/machine.h"

namespace zorvas {

// One placement of a kitchen.
struct MACHINE_DATA {
  ALL_MACHINE_IDS machineId = ALL_MACHINE_IDS::NONE;
  Vec2 machinePosition;
  Vec2 chefPosition;
  // Adds a fresh copy of the object to the scene.
  std::function<Machine&()> machinePrefeb;
};

using MachineList = std::vector<Handle<Machine>>;

// The first burner of the list that is unlocked and idle, or null.
Machine* GetAvailableMAchine(const MachineList& burners);

// Places one area's objects from its placement rows and starts them with the player's upgrades. An entry of
// another area, or one without a row, places nothing.
class KitchenBuilder {
 public:
  // An area's row of stoves, pans or fryers.
  struct Burners {
    MACHINE_IDS kind;
    ALL_MACHINE_IDS first;
    ALL_MACHINE_IDS last;
    int alwaysOpen;
  };
  struct Appliance {
    MACHINE_IDS kind;
    ALL_MACHINE_IDS placement;
  };
  struct Station {
    INGREDIENTS_IDS ingredient;
    MACHINE_IDS kind;
    ALL_MACHINE_IDS placement;
  };

  std::vector<MACHINE_DATA> machinedata;

  void loadMachines(MACHINE_IDS kind);
  virtual void loadIngredient(INGREDIENTS_IDS ingredient);
  // What a level has without listing it.
  virtual void LoadExtras() {}

  // In the order of placing, locked burners included.
  const MachineList& Placed() const { return placed_; }
  void Forget();

 protected:
  KitchenBuilder(Burners burners, std::span<const Appliance> appliances, std::span<const Station> stations)
      : burnerRow_(burners), appliances_(appliances), stations_(stations) {}
  ~KitchenBuilder() = default;

  // Places and starts it at its kind's upgrade level; null without a row.
  Machine* Load(const Appliance& appliance);
  void LoadIfBought(const Appliance& appliance);

  MachineList burners_;

 private:
  Machine* getMachineDataObject(ALL_MACHINE_IDS placement, MACHINE_IDS kind);
  Machine& Place(const MACHINE_DATA& row, MACHINE_IDS kind);
  void LoadBurners();

  Burners burnerRow_;
  std::span<const Appliance> appliances_;
  std::span<const Station> stations_;
  MachineList placed_;
};

}  // namespace zorvas

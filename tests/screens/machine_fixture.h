/*
 * Opens a kitchen with every machine and ingredient placed and lets a test work the machines
 * without walking the chef to them. Upgrades, purchases and locks are set first, then Open()
 * starts the level. After that Hold() fills the hands, Use() visits a machine and AwaitReady()
 * waits for its slots.
 */
#pragma once

#include "machines/builders/machine_deseigner.h"
#include "machines/cookers/cooker.h"
#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"
#include "model/save/saved_fields.h"
#include "screens/kitchen_fixture.h"

namespace zorvas {

// A kitchen with everything placed, in a level that outlasts the test.
class MachineFixture : public KitchenFixture {
 protected:
  using At = ALL_MACHINE_IDS;
  using Kind = MACHINE_IDS;

  // A few steps pass between a timer's end and its effect.
  static constexpr float kSlack = 0.09f;

  void Open(int area = kChawlArea) {
    // Indexed by area, so Open() accepts only areas 0 to 2.
    constexpr RECEIPE_ID kDrinks[] = {RECEIPE_ID::TEA, RECEIPE_ID::JUICE, RECEIPE_ID::R3_JUICE};
    level_.currentCustomers.clear();
    // Forty customers, ten for each of the four stands, keep the level from ending early.
    for (int count = 0; count < 40; ++count) AddCustomer({kDrinks[area]}, count % 4);
    level_.currentMachines = AllOf<MACHINE_IDS>();
    level_.currentIngredients = AllOf<INGREDIENTS_IDS>();
    Play(area);
  }

  // Before Open(): the machine's present upgrade has these values.
  static void SetUpgrade(Kind kind, int quantity, int cookPercent = 100, int burnPercent = 100) {
    for (MachineUpgrades& machine : UpgradeDeseigner::Instance().machines) {
      if (machine.id != kind) continue;
      // All rows get the same values, so it does not matter which upgrade the player owns. Fields
      // not named here return to their defaults.
      for (UPGRADE_DATA& row : machine.machineRows) row = {.CookingPer = cookPercent, .Quantity = quantity};
      for (STOVE_UPGRADE_DATA& row : machine.burnerRows) {
        row = {.StoveCookingPer = cookPercent, .StoveBurnPer = burnPercent, .StoveQuantity = quantity};
      }
    }
  }
  static void Buy(Kind kind) { *BoughtField(Progress().Records(), kind) = true; }
  static void Lock(RECEIPE_ID dish) {
    // The catalogue entry itself is changed, and the dish stays locked at any level below 1000.
    ReceipeDeseigner& catalogue = ReceipeDeseigner::Instance();
    catalogue.receipedata.at(catalogue.getReceipeDataObjectIndex(dish)).UnlockedAtLevel = 1000;
  }
  static float CookingTime(RECEIPE_ID dish) {
    return ReceipeDeseigner::Instance().GetReceipeCookingTime(dish);
  }

  static Machine& The(At placement) {
    Machine* machine = MachineDeseigner::Instance().FindMachine(placement);
    if (!machine) throw std::runtime_error(NameOf(placement) + " is not placed");
    return *machine;
  }
  static int Ready(At placement) { return The(placement).SlotsIn(MACHINE_STATE::READY); }
  static int Cooking(At placement) { return The(placement).SlotsIn(MACHINE_STATE::START_COOKING); }
  float AwaitReady(At placement, int count = 1) {
    // Counts at least that many, so slots that finish together do not make the wait miss its
    // moment. The result is the seconds waited.
    return WaitUntil([=] { return Ready(placement) >= count; });
  }

  // A visit without the walk.
  void Use(At placement) {
    The(placement).StartWorking(TheChef());
    Step();
  }

  // The right hand is filled first, and so has the priority.
  void Hold(HandObject right, HandObject left = {}) {
    // The steps in between let the chef notice one hand before the other. The right hand is the
    // first argument here, whereas Serve() takes the left one first.
    TheChef().ResetHandValues();
    Step();
    TheChef().SetRightHandValues(right.id, right.objectQuality);
    Step();
    TheChef().SetLeftHandValues(left.id, left.objectQuality);
    Step();
  }
  static const HandObject& Left() { return TheChef().leftHandObject; }
  static const HandObject& Right() { return TheChef().rightHandObject; }
};

}  // namespace zorvas

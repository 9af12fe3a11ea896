/*
 * Hides a station while it is locked, and lets four placements answer a tap with their own
 * animation, where the others get the punch that all machines share.
 */
#include "machines/stations/station.h"

#include "engine/animation/animator.h"

namespace zorvas {

void Station::Init(bool isLocked, int upgradeLevel) {
  Machine::Init(isLocked, upgradeLevel);
  GetNode().SetActive(!isLocked);
}

void Station::ShowTap() {
  using enum ALL_MACHINE_IDS;
  switch (MachineId()) {
    // These have a movement of their own.
    case DOSA_TAVA_INGREDIENT_SLOT1:
    case DOSA_TAVA_INGREDIENT_SLOT2:
    case LETTUCE:
    case R3_PAV_INGREDIENT_MACHINE: machineAnimator->SetTrigger("Clicked"); break;
    default: Machine::ShowTap();
  }
}

}  // namespace zorvas

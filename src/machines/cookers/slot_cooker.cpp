/*
 * Drives up to three slots, each through a routine that calls the subclass's UpdateMachine at the
 * end of every step while the slot cooks. setState starts such a routine, StartAllSlots and
 * startNextMachine choose the slots for it, and PickUp empties a ready one. They all work from
 * teaPotState_, and SetSlotState copies each change to the animator. Slots from machineCount_ up
 * are out of use.
 */
#include "machines/cookers/slot_cooker.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "machines/hands.h"
#include "model/design/upgrade_deseigner.h"
#include "model/tables/table.h"

namespace zorvas {
namespace {

constexpr std::array<const char*, SlotCooker::kMostSlots> kSlotParameters = {"Slot0", "Slot1", "Slot2"};

}  // namespace

SlotCooker::SlotCooker(RECEIPE_ID recipe, RECEIPE_ID gives, int mostSlots, CookerStyle style)
    : Cooker(std::move(style)), recipe_(recipe), gives_(gives), mostSlots_(mostSlots) {
  currentRecipeId_ = recipe;
}

void SlotCooker::Init(bool isLocked, int upgradeLevel) {
  Cooker::Init(isLocked, upgradeLevel);
  for (int slot = 0; slot < kMostSlots; ++slot) SetSlotState(slot, MACHINE_STATE::IDLE);
  if (isLocked) return;
  const auto& upgrades = UpgradeDeseigner::Instance().GetUpgradeList(MachineType());
  // With mostSlots_ at 2, a Quantity of 3 becomes 2 and a Quantity of 0 becomes 1.
  machineCount_ = std::clamp(EntryAt(upgrades, upgradeLevel, "machine upgrades").Quantity, 1, mostSlots_);
  machineAnimator->SetInteger("Quantity", machineCount_);
}

int SlotCooker::SlotsIn(MACHINE_STATE state) const {
  return static_cast<int>(std::count(teaPotState_.begin(), teaPotState_.begin() + machineCount_, state));
}

RECEIPE_ID SlotCooker::ReadyDish() const {
  // gives_ is NONE for a machine that finishes held dishes, so such a machine answers NONE even
  // with a slot ready.
  return SlotsIn(MACHINE_STATE::READY) > 0 ? gives_ : RECEIPE_ID::NONE;
}

int SlotCooker::FirstSlotIn(MACHINE_STATE state) const {
  for (int slot = 0; slot < machineCount_; ++slot) {
    if (teaPotState_[slot] == state) return slot;
  }
  return -1;
}

void SlotCooker::SetSlotState(int slot, MACHINE_STATE state) {
  teaPotState_[slot] = state;
  machineAnimator->SetInteger(kSlotParameters[slot], state);
}

void SlotCooker::setState(int slot) {
  // Two routines on one slot would cook it twice as fast.
  routines_[slot].Stop();
  routines_[slot] = RunSlot(slot);
}

Routine SlotCooker::RunSlot(int slot) {
  do {
    co_await EndOfFrame{};
    // The first call comes whatever the slot's state, as that is how an idle one gets started. If
    // UpdateMachine leaves it IDLE, the routine ends and the slot needs a new setState.
    UpdateMachine(slot);
  } while (teaPotState_[slot] == MACHINE_STATE::START_COOKING);
}

void SlotCooker::StartAllSlots() {
  for (int slot = 0; slot < machineCount_; ++slot) setState(slot);
}

void SlotCooker::startNextMachine() {
  if (const int slot = FirstSlotIn(MACHINE_STATE::IDLE); slot >= 0) setState(slot);
}

int SlotCooker::PickUp(Chef& chef) {
  const int slot = FirstSlotIn(MACHINE_STATE::READY);
  if (slot < 0) return -1;
  if (gives_ != RECEIPE_ID::NONE) {
    if (!GiveDish(chef, gives_)) return -1;
  } else {
    const std::optional<Hand> hand = ChooseHandFor(chef, *this);
    if (!hand) return -1;
    WorkOn(*hand, *this);
  }
  // Reached only after the hand-over; if that fails, the slot stays READY. Restarting the slot is
  // up to the caller.
  SetSlotState(slot, MACHINE_STATE::IDLE);
  return slot;
}

}  // namespace zorvas

/*
 * Carries a visit from tap to trade for every kind of machine. OnTap filters the tap and queues
 * the machine with the chef; StartWorking later removes the tick and runs the subclass's Trade.
 * SetState keeps the stored state and the animator in step.
 */
#include "machines/machine.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "kitchen/chef/chef.h"
#include "kitchen/lessons/help_generator.h"
#include "model/constant.h"
#include "model/sound/sound_manager.h"

namespace zorvas {

void Machine::Init(bool isLocked, int upgradeLevel) {
  isLocked_ = isLocked;
  upgradeLevel_ = upgradeLevel;
  machineAnimator->SetInteger("Level", upgradeLevel);
  machineAnimator->SetInteger("Locked", isLocked);
  SetState(MACHINE_STATE::IDLE);
}

void Machine::StartWorking(Chef& chef) {
  DisableTick();
  Trade(chef);
}

bool Machine::IsAtSamePosition(const ChefTarget& other) const {
  // The cast gives null for a target that is no machine, and such a target never counts as the
  // same spot.
  const auto* machine = dynamic_cast<const Machine*>(&other);
  return machine && machine->machineType_ == machineType_;
}

void Machine::OnTap() {
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked_ || !TakesTaps()) return;
  HelpGenerator* lessons = HelpGenerator::Instance();
  if (lessons && lessons->IsInValidMachinePress(machineType_, machineId_)) return;
  MachineClickSound();
  ShowTap();
  Chef::Instance()->AddTarget(*this);
}

void Machine::MachineClickSound() { PlaySound(SoundId::BUTTON_PRESS_SOUND); }

void Machine::DishReadySound() { PlaySound(SoundId::DISH_READY_SOUND); }

void Machine::ShowTap() {
  // A tap during a punch starts no second one, though the visit is still queued.
  if (AtRest()) PunchScale(machineAnimator->GetNode(), kPunch, kPunchSeconds);
}

bool Machine::AtRest() const { return !IsPunching(machineAnimator->GetNode()); }

// Also sends recipeType_ to the animator, so a subclass must update that field before it calls
// this.
void Machine::SetState(MACHINE_STATE state) {
  machineState_ = state;
  machineAnimator->SetInteger("MachineState", state);
  machineAnimator->SetInteger("RecipeType", recipeType_);
}

}  // namespace zorvas

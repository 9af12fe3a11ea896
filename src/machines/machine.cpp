#include "machines/machine.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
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

void Machine::OnTap() {
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked_ || !TakesTaps()) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  ShowTap();
}

void Machine::ShowTap() {
  if (AtRest()) PunchScale(machineAnimator->GetNode(), kPunch, kPunchSeconds);
}

bool Machine::AtRest() const { return !IsPunching(machineAnimator->GetNode()); }

void Machine::SetState(MACHINE_STATE state) {
  machineState_ = state;
  machineAnimator->SetInteger("MachineState", state);
  machineAnimator->SetInteger("RecipeType", recipeType_);
}

void Machine::ShowTick() {
  ++tickCount_;
  if (tickMark) tickMark->SetActive(true);
}

Routine Machine::DisableTick() {
  co_await EndOfFrame{};
  if (tickCount_ > 0 && --tickCount_ == 0 && tickMark) tickMark->SetActive(false);
}

}  // namespace zorvas

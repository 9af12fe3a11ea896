/*
 * Takes one dish through cooking, ready and burnt, driven step by step from OnUpdate. StartCooking
 * fills the timers, Cook runs the first one down and makes the dish READY, and Burn then wears
 * away the quality unless the super stove flag is set. Trade hands the dish over with the quality
 * it has left, and ResetMachine clears the burner for the next StartCooking. The three
 * constructors differ only in their lessons and in whether they obey the instant-cook power-up.
 */
#include "machines/cookers/burners.h"

#include "engine/animation/animator.h"
#include "engine/game_time.h"
#include "kitchen/game_loader.h"
#include "machines/hands.h"

namespace zorvas {

using enum HELP_ID;

StoveScript::StoveScript()
    : Burner({.sound = SoundId::STOVE_AND_SAUCE_COOKING_SOUND,
              .lessons = {{HELP_OMLET_ID, HELP_OMLET_ID, 3},
                          {HELP_NOODLES_ID, HELP_CHEESE_ALOOTIKKI_ID, 4},
                          {HELP_STORAGE_ID, HELP_STORAGE_ID, 4}}}) {}

TavaScript::TavaScript()
    : Burner({.sound = SoundId::STOVE_AND_SAUCE_COOKING_SOUND,
              .lessons = {{HELP_DOSA_ID, HELP_PARATHA_WITH_RED_CHATENI_ID, 1}},
              .instantCook = true}) {}

R3_DeepFryerScript::R3_DeepFryerScript()
    : Burner({.sound = SoundId::STOVE_AND_SAUCE_COOKING_SOUND,
              .lessons = {{HELP_R3_SINGLE_SAMOSA, HELP_R3_DOUBLE_WADA_PAV, 4}},
              .instantCook = true}) {}

void Burner::Init(bool isLocked, int upgradeLevel) {
  Cooker::Init(isLocked, upgradeLevel);
  // Read once here, so a later change shows only after the next Init.
  isSuperStove_ = GameLoader::HasSuperStove();
  machineAnimator->SetInteger("Super", isSuperStove_);
}

void Burner::StartCooking(MACHINE_STATE state, MACHINE_RECEIPE_TYPE type) {
  if (state == MACHINE_STATE::IDLE) return;
  PlayCookingSound();
  InitReciepeData(DishOf(type));
  ShowRing(CircularProgressBar::GREEN, currentCookingTime_, currentMaxCookingTime_);
  recipeType_ = type;
  SetState(state);
}

RECEIPE_ID Burner::ReadyDish() const {
  // Takes in the states that follow READY in the enum too, not READY alone.
  return MachineState() >= MACHINE_STATE::READY ? currentRecipeId_ : RECEIPE_ID::NONE;
}

void Burner::OnUpdate() {
  if (!InPlay()) return;
  if (MachineState() == MACHINE_STATE::START_COOKING) {
    Cook();
  } else if (MachineState() == MACHINE_STATE::READY && !isSuperStove_) {
    Burn();
  }
}

void Burner::Cook() {
  if (CountDown(currentCookingTime_)) {
    ShowRing(CircularProgressBar::GREEN, currentCookingTime_, currentMaxCookingTime_);
    return;
  }
  PunchReady();
  AdvanceLesson();
  AnnounceDish();
  SetState(MACHINE_STATE::READY);
  if (isSuperStove_) {
    HideRing();
  } else {
    ShowRing(CircularProgressBar::RED, currentBurningTime_, currentMaxBurningTime_);
  }
}

void Burner::Burn() {
  // Tested before the division below, so a dish with no burning time burns at its first step here
  // instead of dividing by zero.
  if (currentBurningTime_ <= 0) {
    SetQuality(0);
    SetState(MACHINE_STATE::BURNED);
    HideRing();
    return;
  }
  PlayCookingSound();
  // The time stands still during this machine's own lessons, so the dish keeps its quality.
  if (!OwnLesson()) currentBurningTime_ -= Time::Delta();
  ShowRing(CircularProgressBar::RED, currentBurningTime_, currentMaxBurningTime_);
  // With 5 of 20 seconds left and kFresh at 100, this gives 5 * 100 / 20 = 25; fractions are cut
  // off.
  SetQuality(static_cast<int>(currentBurningTime_ * HandObject::kFresh / currentMaxBurningTime_));
}

// The rig lights its warning flames by the quality.
void Burner::SetQuality(int quality) {
  currentRecipeQuality_ = quality;
  machineAnimator->SetInteger("Quality", quality);
}

void Burner::Trade(Chef& chef) {
  if (ReadyDish() == RECEIPE_ID::NONE) return;
  // When GiveDish answers false, the dish stays on the burner with its state and timers.
  if (GiveDish(chef, currentRecipeId_, currentRecipeQuality_)) ResetMachine();
}

void Burner::ResetMachine() {
  StopCookingSound();
  SetQuality(HandObject::kFresh);
  SetState(MACHINE_STATE::IDLE);
  HideRing();
}

}  // namespace zorvas

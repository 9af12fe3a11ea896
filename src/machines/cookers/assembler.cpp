/*
 * Turns a raw batch into an unfried one on a timer, then passes it on to a deep fryer.
 * StartCooking stores the batch type in recipeType_ and starts the timer, OnUpdate runs it down to
 * READY, and Trade sends the stored type to the fryer's own StartCooking. The machine goes back to
 * IDLE only once a fryer has been given the batch.
 */
#include "machines/cookers/assembler.h"

#include "kitchen/lessons/help_generator.h"
#include "machines/builders/machine_deseigner3.h"

namespace zorvas {
namespace {

using enum HELP_ID;

// A lesson on a double batch must not move on when the first half alone is ready.
bool LessonAwaitsSecondHalf() {
  switch (HelpGenerator::RunningHelp()) {
    case HELP_R3_DOUBLE_SAMOSA:
    case HELP_R3_DOUBLE_SAMOSA_SAUCE:
    case HELP_R3_DOUBLE_WADA:
    case HELP_R3_DOUBLE_WADA_PAV: return HelpGenerator::Instance()->stepCount <= 1;
    default: return false;
  }
}

}  // namespace

R3_DeepFryerUnfriedIngrdientScript::R3_DeepFryerUnfriedIngrdientScript()
    : Cooker({.sound = SoundId::STOVE_AND_SAUCE_COOKING_SOUND,
              .lessons = {{HELP_R3_SINGLE_SAMOSA, HELP_R3_DOUBLE_WADA_PAV, 2}},
              .instantCook = true}) {}

void R3_DeepFryerUnfriedIngrdientScript::StartCooking(MACHINE_STATE state, MACHINE_RECEIPE_TYPE type) {
  if (state == MACHINE_STATE::IDLE) return;
  PlayCookingSound();
  // Relies on the order of the enum: types below R3_SINGLE_WADA get the samosa's times, that one
  // and those after it the wada's.
  const bool wada = type >= MACHINE_RECEIPE_TYPE::R3_SINGLE_WADA;
  InitReciepeData(wada ? RECEIPE_ID::R3_UNFRIED_WADA : RECEIPE_ID::R3_UNFRIED_SAMOSA);
  recipeType_ = type;
  SetState(state);
}

void R3_DeepFryerUnfriedIngrdientScript::OnUpdate() {
  // CountDown changes the timer, so it must stay last, behind the state and play checks.
  if (MachineState() != MACHINE_STATE::START_COOKING || !InPlay() || CountDown(currentCookingTime_)) return;
  PunchReady();
  if (!LessonAwaitsSecondHalf()) AdvanceLesson();
  AnnounceDish();
  SetState(MACHINE_STATE::READY);
}

void R3_DeepFryerUnfriedIngrdientScript::Trade(Chef& /*chef*/) {
  if (MachineState() != MACHINE_STATE::READY) return;
  Machine* fryer = GetAvailableMAchine(MachineDeseigner3::Instance()->DeepFryerMachines());
  // With no fryer to take it, the batch stays READY with its type kept, so a later visit can try
  // again.
  if (!fryer) return;
  fryer->StartCooking(MACHINE_STATE::START_COOKING, recipeType_);
  recipeType_ = MACHINE_RECEIPE_TYPE::NONE;
  SetState(MACHINE_STATE::IDLE);
}

}  // namespace zorvas

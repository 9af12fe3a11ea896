/*
 * Runs up to three bowls off the single timer in Cooker, so one bowl at most cooks at a time.
 * UpdateMachine starts a bowl or counts it down, and a finished bowl sets off the next idle one
 * through startNextMachine. Trade refills a bowl that was just emptied, or makes the first start
 * when nothing is cooking or ready. The machines at the end differ in what they hand over, in
 * their lessons and in whether they start at Init.
 */
#include "machines/cookers/bowl_cookers.h"

namespace zorvas {
namespace {

using enum HELP_ID;

// The bell waits until the food has dropped into the bowl.
constexpr float kLandingSeconds = 0.15f;

}  // namespace

void BowlCooker::UpdateMachine(int slot) {
  if (SlotState(slot) == MACHINE_STATE::IDLE) {
    // Another bowl owns the timer, and InitReciepeData would wind it up again. This bowl stays
    // IDLE, which ends its routine; a bowl that finishes cooking starts the first idle one.
    if (IsCookingSauce()) return;
    InitReciepeData(recipe_);
    SetSlotState(slot, MACHINE_STATE::START_COOKING);
    SetState(MACHINE_STATE::START_COOKING);
    PlayCookingSound();
  } else if (InPlay() && !CountDown(currentCookingTime_)) {
    OnBowlReady();
    SetSlotState(slot, MACHINE_STATE::READY);
    SetState(MACHINE_STATE::IDLE);
    StopCookingSound();
    HideRing();
    if (!readyEffect_.Running()) readyEffect_ = PlayDishReadyAnimation();
    startNextMachine();
    return;
  }
  ShowRing(CircularProgressBar::GREEN, currentCookingTime_, currentMaxCookingTime_);
}

Routine BowlCooker::PlayDishReadyAnimation() {
  co_await Seconds{kLandingSeconds};
  AnnounceDish();
}

void BowlCooker::Trade(Chef& chef) {
  if (const int slot = PickUp(chef); slot >= 0) {
    setState(slot);
  } else if (!IsMachineWorking()) {
    startNextMachine();
  }
}

PastaMakerMachine::PastaMakerMachine()
    : BowlCooker(RECEIPE_ID::RED_SAUCE_PASTA, RECEIPE_ID::NONE,
                 {.sound = SoundId::STOVE_AND_SAUCE_COOKING_SOUND,
                  .lessons = {{HELP_RED_SAUCE_PASTA_ID, HELP_RED_SAUCE_PASTA_ID, 6},
                              {HELP_RED_SAUCE_PASTA_WITH_OLIVE_ID,
                               HELP_RED_SAUCE_PASTA_WITH_OLIVE_AND_GARLIC_BREAD_ID, 8}}}) {}

void PastaMakerMachine::Init(bool isLocked, int upgradeLevel) {
  BowlCooker::Init(isLocked, upgradeLevel);
  // If the machine has been locked since its first Init, machineCount_ is 0 and no slot is found.
  startNextMachine();
}

RECEIPE_ID PastaMakerMachine::GetNewReceipe(RECEIPE_ID held) const {
  return held == RECEIPE_ID::PASTA ? recipe_ : RECEIPE_ID::NONE;
}

JalebiMakerMachine::JalebiMakerMachine()
    : BowlCooker(RECEIPE_ID::JALEBI, RECEIPE_ID::JALEBI,
                 {.sound = SoundId::STOVE_AND_SAUCE_COOKING_SOUND,
                  .lessons = {{HELP_JALEBI_ID, HELP_JALEBI_ID, 8}},
                  .instantCook = true}) {}

R3_IdliMakerMachine::R3_IdliMakerMachine()
    : BowlCooker(RECEIPE_ID::R3_IDLI, RECEIPE_ID::R3_IDLI,
                 {.sound = SoundId::STOVE_AND_SAUCE_COOKING_SOUND,
                  .lessons = {{HELP_R3_IDLI_CHATANI, HELP_R3_IDLI_SAMBHAR, 8}},
                  .instantCook = true}) {}

}  // namespace zorvas

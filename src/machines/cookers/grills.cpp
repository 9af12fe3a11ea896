/*
 * Cooks on several grills at once, each with its own entry in grileCurrentCookingTime_.
 * UpdateMachine starts an idle slot or counts its timer down, and readies the slot when the time
 * is out. The two machines differ in what starts a slot: the paneer grill waits for a visit, while
 * the patty grill starts them all when play begins and restarts each one as it is emptied.
 */
#include "machines/cookers/grills.h"

#include <utility>

namespace zorvas {

using enum HELP_ID;

void Grill::UpdateMachine(int slot) {
  float& timeLeft = grileCurrentCookingTime_[slot];
  if (SlotState(slot) == MACHINE_STATE::IDLE) {
    InitReciepeData(recipe_);
    // InitReciepeData fills only the shared fields, so the full time is copied to this slot. The
    // shared maximum fits all slots, since they cook the same recipe.
    timeLeft = currentMaxCookingTime_;
    PlayCookingSound();
    SetSlotState(slot, MACHINE_STATE::START_COOKING);
  } else if (InPlay() && !CountDown(timeLeft)) {
    AnnounceDish();
    AdvanceLesson();
    SetSlotState(slot, MACHINE_STATE::READY);
    HideRing(slot);
    StopCookingSound();
    return;
  }
  ShowRing(CircularProgressBar::GREEN, timeLeft, currentMaxCookingTime_, slot);
}

GrileMachine::GrileMachine()
    : Grill(RECEIPE_ID::PANEER_TIKKA, RECEIPE_ID::PANEER_TIKKA, kMostSlots,
            {.sound = SoundId::GRILE_COOKING_SOUND,
             .lessons = {{HELP_PANEER_TIKKA_ID, HELP_PANEER_TIKKA_ID, 3}}}) {}

void GrileMachine::Trade(Chef& chef) {
  // Also reached when a tikka is ready but could not be handed over.
  if (PickUp(chef) < 0) startNextMachine();
}

PattiGrileMachine::PattiGrileMachine()
    : Grill(RECEIPE_ID::BURGER_WITH_TIKKI, RECEIPE_ID::NONE, 2,
            {.sound = SoundId::GRILE_COOKING_SOUND,
             .lessons = {{HELP_BURGER_WITH_TIKKI_ID, HELP_BURGER_WITH_LETTUCE_ID, 6}},
             .instantCook = true}) {}

RECEIPE_ID PattiGrileMachine::GetNewReceipe(RECEIPE_ID held) const {
  return held == RECEIPE_ID::BURGER ? recipe_ : RECEIPE_ID::NONE;
}

void PattiGrileMachine::OnUpdate() {
  // InPlay comes first, so the flag is not used up before play begins; after that the slots are
  // started here once only.
  if (InPlay() && !std::exchange(machineStarted_, true)) StartAllSlots();
}

void PattiGrileMachine::Trade(Chef& chef) {
  if (const int slot = PickUp(chef); slot >= 0) setState(slot);
}

}  // namespace zorvas

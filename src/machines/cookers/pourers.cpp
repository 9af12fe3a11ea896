/*
 * Fills cups either with one moving pot or all together. In PouringPot, potState_ goes from IDLE
 * through START_FEELING, FEELING and STOP_FEELING and back to IDLE; Swing times the two moves, and
 * UpdateMachine pours in between. A cup's routine that finds the pot busy elsewhere ends, and
 * WorkingState starts the first empty cup once the pot is back. JuicerMachine has no pot states
 * and lets its cups work on one timer.
 */
#include "machines/cookers/pourers.h"

#include "platform/log.h"

namespace zorvas {
namespace {

// As long as the kettle rig's pour and return clips.
constexpr float kSwingSeconds = 0.3f;

}  // namespace

void PouringPot::Init(bool isLocked, int upgradeLevel) {
  SlotCooker::Init(isLocked, upgradeLevel);
  startNextMachine();
}

void PouringPot::UpdateMachine(int slot) {
  if (!IsFeelingTea()) {
    InitReciepeData(recipe_);
    machineWorkingId_ = slot;
    SetSlotState(slot, MACHINE_STATE::START_COOKING);
    Swing(TEAPOT_STATE::START_FEELING);
  } else if (potState_ == TEAPOT_STATE::FEELING && slot == machineWorkingId_ && InPlay() &&
             !CountDown(currentCookingTime_)) {
    StopCookingSound();
    SetSlotState(slot, MACHINE_STATE::READY);
    Swing(TEAPOT_STATE::STOP_FEELING);
  }
}

Routine PouringPot::Swing(TEAPOT_STATE swing) {
  potState_ = swing;
  co_await Seconds{kSwingSeconds};
  const bool toCup = swing == TEAPOT_STATE::START_FEELING;
  // Logs 1 for the swing to the cup and 3 for the way back.
  Log("{} State-------- {}", toCup ? lines_.pour : lines_.back, static_cast<int>(swing));
  WorkingState(toCup ? TEAPOT_STATE::FEELING : TEAPOT_STATE::READY);
}

void PouringPot::WorkingState(TEAPOT_STATE reached) {
  if (reached == TEAPOT_STATE::FEELING) {
    potState_ = reached;
    PlayCookingSound();
  } else {
    // IDLE rather than READY, because UpdateMachine starts a cup only while potState_ is IDLE.
    potState_ = TEAPOT_STATE::IDLE;
    startNextMachine();
  }
}

void PouringPot::Trade(Chef& chef) {
  int slot = PickUp(chef);
  // The cup that the pot is just leaving does not end the visit, so a second drink may follow.
  if (slot == machineWorkingId_ && potState_ == TEAPOT_STATE::STOP_FEELING) slot = PickUp(chef);
  // If the second pick-up found nothing, slot is -1 here; the cup taken first can be refilled once
  // the pot is back.
  if (slot >= 0) setState(slot);
}

TeaPotMachine::TeaPotMachine()
    : PouringPot(RECEIPE_ID::TEA, {"Tea", "Tea Down"}, {.sound = SoundId::TEA_FEELING_SOUND}) {}

R3_JuicerMachine::R3_JuicerMachine()
    : PouringPot(RECEIPE_ID::R3_JUICE, {"R3 Juicer", "R3 Juicer"},
                 {.sound = SoundId::TEA_FEELING_SOUND,
                  .lessons = {{HELP_ID::HELP_R3_JUICE, HELP_ID::HELP_R3_JUICE, 4}},
                  .instantCook = true}) {}

JuicerMachine::JuicerMachine()
    : SlotCooker(RECEIPE_ID::JUICE, RECEIPE_ID::JUICE, kMostSlots,
                 {.sound = SoundId::TEA_FEELING_SOUND,
                  .lessons = {{HELP_ID::HELP_JUICE_ID, HELP_ID::HELP_JUICE_ID, 4}},
                  .instantCook = true}) {}

void JuicerMachine::Init(bool isLocked, int upgradeLevel) {
  SlotCooker::Init(isLocked, upgradeLevel);
  StartAllSlots();
}

void JuicerMachine::UpdateMachine(int slot) {
  if (SlotState(slot) == MACHINE_STATE::IDLE) {
    InitReciepeData(recipe_);
    SetSlotState(slot, MACHINE_STATE::START_COOKING);
  } else if (InPlay() && !CountDown(currentCookingTime_)) {
    SetSlotState(slot, MACHINE_STATE::READY);
    StopCookingSound();
  }
}

void JuicerMachine::Trade(Chef& chef) {
  if (const int slot = PickUp(chef); slot >= 0) setState(slot);
}

}  // namespace zorvas

/*
 * Keeps a single slot cooking from Init onwards: UpdateMachine cooks the dish and holds it READY,
 * and Trade starts the next as soon as one is picked up. The state is kept twice, for the slot and
 * for the whole machine, and the two must change together: the slot's drives the routine, while
 * the bhaji pot reads the machine's in TakesTaps. The oven finishes a held pasta, the pot hands
 * out a dish.
 */
#include "machines/cookers/loop_cookers.h"

#include "kitchen/lessons/help_generator.h"
#include "model/sound/sound_manager.h"

namespace zorvas {

using enum HELP_ID;

LoopCooker::LoopCooker(RECEIPE_ID recipe, RECEIPE_ID gives, std::vector<LessonPace> lessons)
    : SlotCooker(recipe, gives, 1, {.sound = SoundId::OVEN_COOKING_SOUND, .lessons = std::move(lessons)}) {}

void LoopCooker::Init(bool isLocked, int upgradeLevel) {
  SlotCooker::Init(isLocked, upgradeLevel);
  StartAllSlots();
}

void LoopCooker::UpdateMachine(int slot) {
  if (SlotState(slot) == MACHINE_STATE::IDLE) {
    InitReciepeData(recipe_);
    SetSlotState(slot, MACHINE_STATE::START_COOKING);
    SetState(MACHINE_STATE::START_COOKING);
    PlayCookingSound();
  } else if (InPlay() && !CountDown(currentCookingTime_)) {
    AnnounceDish();
    PunchReady();
    SetSlotState(slot, MACHINE_STATE::READY);
    SetState(MACHINE_STATE::READY);
    HideRing();
    StopCookingSound();
    return;
  }
  ShowRing(CircularProgressBar::GREEN, currentCookingTime_, currentMaxCookingTime_);
}

void LoopCooker::Trade(Chef& chef) {
  // PickUp has already set the slot to IDLE, which is what startNextMachine looks for.
  if (PickUp(chef) < 0) return;
  SetState(MACHINE_STATE::IDLE);
  startNextMachine();
}

void LoopCooker::StopCookingSound() const {
  // With no loop playing, the stop sound is left out too.
  if (!SoundManager::Instance().IsPlaying(SoundId::OVEN_COOKING_SOUND)) return;
  Cooker::StopCookingSound();
  PlaySound(SoundId::OVEN_STOP_SOUND);
}

OvenScript::OvenScript()
    : LoopCooker(RECEIPE_ID::GARLIC_BREAD, RECEIPE_ID::NONE,
                 {{HELP_RED_SAUCE_PASTA_ID, HELP_RED_SAUCE_PASTA_WITH_OLIVE_AND_GARLIC_BREAD_ID, 4}}) {}

RECEIPE_ID OvenScript::GetNewReceipe(RECEIPE_ID held) const {
  using enum RECEIPE_ID;
  if (held == RED_SAUCE_PASTA) return RED_SAUCE_PASTA_WITH_GARLIC_BREAD;
  if (held == OLIVE_RED_SAUCE_PASTA) return OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD;
  return NONE;
}

// Takes its cooking time from R3_PAV_BAHAJI but hands out R3_BHAJI.
R3_PavBhajiScript::R3_PavBhajiScript()
    : LoopCooker(RECEIPE_ID::R3_PAV_BAHAJI, RECEIPE_ID::R3_BHAJI,
                 {{HELP_R3_PAV_BHAJI_ONION, HELP_R3_PAV_BHAJI_ONION, 16},
                  {HELP_R3_PAV_BHAJI, HELP_R3_PAV_BHAJI, 16}}) {}

bool R3_PavBhajiScript::TakesTaps() const {
  // A lesson that opens with this tap must not move on with nothing in hand.
  const bool tooEarly =
      OwnLesson() && HelpGenerator::Instance()->stepCount == 0 && MachineState() != MACHINE_STATE::READY;
  return LoopCooker::TakesTaps() && !tooEarly;
}

}  // namespace zorvas

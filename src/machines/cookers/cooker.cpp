/*
 * Supplies the timing, lesson, ring and sound steps that the concrete cookers build their updates
 * from. InitReciepeData loads scaled times into the current and maximum fields, and CountDown then
 * takes time off whichever timer it is handed until it answers false. The lesson rows in style_
 * decide both the speed of that countdown and whether AdvanceLesson reports anything. CountDown
 * also calls PlayCookingSound at each step, since the loop is shared and another machine may have
 * stopped it.
 */
#include "machines/cookers/cooker.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/game_time.h"
#include "kitchen/chef/recipe_handler.h"
#include "kitchen/lessons/help_generator.h"
#include "model/constant.h"
#include "model/design/power_up_manager.h"
#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"
#include "model/sound/sound_manager.h"
#include "model/tables/table.h"

namespace zorvas {
namespace {

constexpr int kReadyVibrato = 10;
constexpr float kReadyElasticity = 0.1f;

// Percent(10, 80) is 8, so a row below 100 shortens the time and 100 leaves it as it is.
float Percent(float seconds, int percent) { return seconds * static_cast<float>(percent) / 100; }

}  // namespace

void Cooker::Init(bool isLocked, int upgradeLevel) {
  Machine::Init(isLocked, upgradeLevel);
  ShowFoodLevels(*machineAnimator);
}

bool Cooker::InPlay() { return Constant::CurrentState() == Constant::GAMEPLAY; }

void Cooker::InitReciepeData(RECEIPE_ID recipe) {
  float cooking = ReceipeDeseigner::Instance().GetReceipeCookingTime(recipe);
  float burning = ReceipeDeseigner::Instance().GetReceipeBurningTime(recipe);
  const UpgradeDeseigner& upgrades = UpgradeDeseigner::Instance();
  // Burner rows win and scale both times; the general rows scale cooking only. With neither list,
  // the plain times stand.
  if (const auto& burnerRows = upgrades.GetBurnerUpgradeList(MachineType()); !burnerRows.empty()) {
    const STOVE_UPGRADE_DATA& row = EntryAt(burnerRows, UpgradeLevel(), "burner upgrades");
    cooking = Percent(cooking, row.StoveCookingPer);
    burning = Percent(burning, row.StoveBurnPer);
  } else if (const auto& rows = upgrades.GetUpgradeList(MachineType()); !rows.empty()) {
    cooking = Percent(cooking, EntryAt(rows, UpgradeLevel(), "machine upgrades").CookingPer);
  }
  currentRecipeId_ = recipe;
  currentRecipeQuality_ = HandObject::kFresh;
  currentCookingTime_ = currentMaxCookingTime_ = cooking;
  currentBurningTime_ = currentMaxBurningTime_ = burning;
  machineAnimator->SetInteger("Progress", 0);
}

bool Cooker::CountDown(float& timeLeft) {
  // The step that uses up the time still answers true, so callers see false, and finish the dish,
  // one call later.
  if (timeLeft <= 0) return false;
  PlayCookingSound();
  if (style_.instantCook && PowerUpManager::Instance().IsPowerUpEnabled(POWERUP_ID::INSTANT_COOK)) {
    timeLeft = 0;
  } else {
    const LessonPace* lesson = OwnLesson();
    // At speed 4, a step of 0.02 seconds takes 0.08 off.
    timeLeft -= Time::Delta() * (lesson ? lesson->speed : 1);
  }
  // With 2 of 8 seconds left, done is 0.75 and Progress is 75. The last step may overshoot below
  // zero, and is shown as exactly 100.
  const float done = timeLeft > 0 ? 1 - timeLeft / currentMaxCookingTime_ : 1;
  machineAnimator->SetInteger("Progress", static_cast<int>(100 * done));
  return true;
}

const LessonPace* Cooker::OwnLesson() const {
  const HELP_ID running = HelpGenerator::RunningHelp();
  for (const LessonPace& lesson : style_.lessons) {
    // Both ends count, in the order of HELP_ID, and the first matching row wins.
    if (running >= lesson.first && running <= lesson.last) return &lesson;
  }
  return nullptr;
}

void Cooker::AdvanceLesson() const {
  if (OwnLesson()) HelpGenerator::Report(HELP_POSTION_ID::HELP_POS_COOKING);
}

void Cooker::ShowRing(CircularProgressBar::Type barType, float timeLeft, float fullTime, int ring) {
  // Lets machines with fewer rings, or none, share the same calls. Only the upper bound is
  // checked, so ring must not be negative.
  if (ring < std::ssize(progressBars)) progressBars[ring]->SetProgressBarType(barType, timeLeft, fullTime);
}

void Cooker::HideRing(int ring) {
  if (ring < std::ssize(progressBars)) progressBars[ring]->Hide();
}

void Cooker::PlayCookingSound() const {
  // Queued visits go on when the level is over or left, and nothing would stop a loop that they start.
  if (!InPlay() && Constant::CurrentState() != Constant::OBJECTIVE_SCREEN) return;
  if (!SoundManager::Instance().IsPlaying(style_.sound)) PlaySound(style_.sound);
}

void Cooker::StopCookingSound() const { SoundManager::Instance().StopSound(style_.sound); }

void Cooker::AnnounceDish() {
  machineAnimator->SetTrigger("DishReady");
  DishReadySound();
}

void Cooker::PunchReady() {
  if (!AtRest() || GetNode().Scale() != Vec2{1, 1}) return;
  PunchScale(machineAnimator->GetNode(), kPunch, kPunchSeconds, kReadyVibrato, kReadyElasticity);
}

}  // namespace zorvas

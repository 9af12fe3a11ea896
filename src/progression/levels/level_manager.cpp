/*
 * Shows one area's level list with its star total, and marks the upgrade shortcuts worth visiting.
 * OpenlevelPanel fills in the totals and swaps the panels at once, then leaves the rest to the
 * routine OpenLevelPanelAnim. That routine lets the tutorial check go first, because its outcome
 * decides whether the list is locked or scrolled to the newest level. Recommend stores the advice
 * in Constant and sets the badges, which PulseRecommended then reads.
 */
#include "progression/levels/level_manager.h"

#include "engine/animation/tween.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/upgrade_deseigner.h"
#include "model/progress/game_data.h"
#include "model/text/string_constant.h"
#include "progression/help/map_help_generator.h"
#include "progression/levels/sub_level_data.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas {
namespace {

constexpr float kPulseDelay = 0.5f;
constexpr Vec2 kPulse{0.05f, 0};
constexpr float kPulseSeconds = 1;
// Lets the next row peep in, to show that the list goes on.
constexpr float kRevealMargin = 70;

}  // namespace

void LevelManager::OnEnable() {
  const int area = LevelDesigner::Instance().AreaIndex();
  // The buttons read the current area when they are shown, so another area's list must not come back.
  CloselevelPanel();
  ShowTitle();
  // The upgrade screen takes its pictures from the package.
  if (area != kChawlArea) LoadAssetBundle::Instance().loadResortAsset(area - 1);
}

void LevelManager::ShowTitle() {
  Tittle->SetText(StringConstant::getAreaTittle(LevelDesigner::Instance().AreaIndex()));
}

void LevelManager::OpenlevelPanel(int areaIndex) {
  const int stars = GameData::Instance().GetAreaStarCount(areaIndex);
  const int maxStars = GameData::Instance().GetAreaMaxStarCount(areaIndex);
  starCount->SetText(fmt::format("{}/{}", stars, maxStars));
  // The casts keep the fraction: 3 stars of 12 fill 0.25 of the bar, where whole numbers would
  // give 0.
  starBar->SetValue(static_cast<float>(stars) / static_cast<float>(maxStars));

  // All panels are hidden before one is shown, so two areas' lists are not visible together.
  CloselevelPanel();
  subLevels.at(areaIndex).panel->SetActive(true);
  subLevels.at(areaIndex).scroll->SetOffset(0);
  // A help that was waiting for this list may now draw its next step. This comes before the
  // routine below, which asks whether a help is running.
  MapHelpGenerator::Instance()->ResetWalking();
  OpenLevelPanelAnim();
}

void LevelManager::CloselevelPanel() {
  for (const SubLevels& area : subLevels) area.panel->SetActive(false);
}

Routine LevelManager::OpenLevelPanelAnim() {
  co_await EndOfFrame{};
  MapHelpGenerator& help = *MapHelpGenerator::Instance();
  // May start a help, so it has to run before the question below.
  help.CheckForHelp();
  if (help.IsShowingHelp()) {
    // With a help running, the list stays at the top, where OpenlevelPanel put it, and the player
    // cannot drag it away from the control being pointed at.
    StopScroll();
  } else {
    StartScroll();
    ShowCurrentLevel();
  }
  Recommend();
  co_await Seconds{kPulseDelay};
  // Works from the badges as they are after the delay, not from the advice itself.
  PulseRecommended();
}

void LevelManager::checkRecommendation() {
  Recommend();
  PulseRecommended();
}

void LevelManager::Recommend() {
  Constant::CurrentRecommendedMachine = UpgradeDeseigner::Instance().GetRecommendedMachine();
  Constant::CurrentRecommendedInGreDient = UpgradeDeseigner::Instance().GetRecommendedFood();
  machines.badge->SetActive(Constant::CurrentRecommendedMachine != MACHINE_IDS::NONE);
  food.badge->SetActive(Constant::CurrentRecommendedInGreDient != INGREDIENTS_IDS::None);
}

void LevelManager::PulseRecommended() {
  for (const Shortcut& shortcut : {machines, food}) {
    if (shortcut.badge->ActiveSelf()) PunchScale(*shortcut.button, kPulse, kPulseSeconds);
  }
}

void LevelManager::StartScroll() {
  for (const SubLevels& area : subLevels) area.scroll->scrollable = true;
}

void LevelManager::StopScroll() {
  for (const SubLevels& area : subLevels) {
    // Ends any glide still under way before dragging is switched off.
    area.scroll->StopMovement();
    area.scroll->scrollable = false;
  }
}

void LevelManager::ShowCurrentLevel() {
  const SubLevels& area = subLevels.at(LevelDesigner::Instance().AreaIndex());
  // Unlocked levels count from 1 and buttons from 0, so with 14 unlocked the button at index 13 is
  // revealed. A number past the end of this area's list scrolls nowhere.
  const int newest = GameData::Instance().UnlockedLevel() - 1;
  if (newest < std::ssize(area.subLevel))
    area.scroll->Reveal(area.subLevel.at(newest)->GetNode(), kRevealMargin);
}

}  // namespace zorvas

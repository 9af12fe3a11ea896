/*
 * Takes the player from a pressed level button through the start popup to the kitchen. The chosen
 * level is kept in LevelDesigner, where the start screen reads it. Pressing start pays the
 * supplies first, then plays the flying icon and the loading panel, and last records the level as
 * played and loads it. From the payment on, levelStarting_ keeps other presses and popups out.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/popup.h"
#include "menus/controller/game_manager.h"
#include "menus/controller/loading.h"
#include "menus/supplies/game_hud.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "model/time/timer_rewards_engine.h"
#include "progression/help/map_help_generator.h"
#include "progression/levels/level_manager.h"
#include "progression/levels/sub_level_data.h"
#include "services/analytics/analytics_data.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas {
namespace {

using enum MAP_HELP_POSTION_ID;

constexpr float kSuppliesFlightSeconds = 1;
// The list is a mere step on the way to the start popup here, so it grows quickly.
constexpr float kQuickListSeconds = 0.1f;
// A beginner never has to wait: in these first levels of the chawl, empty supplies refill for free.
constexpr int kFreeRefillLevels = 7;

}  // namespace

// The gate is asked before the lock is checked, so a locked level still clicks but opens nothing.
void GameManager::OpenTargetLevelPanel() {
  const SubLevelData* button = SubLevelData::Pressed();
  if (!button || !Press(HELP_POS_LEVEL)) return;
  if (GameData::Instance().GetLevelStatus(button->levelNumber) != LEVEL_STATUS::LOCKED) {
    OpenTargetLevel(button->levelNumber);
  }
}

Routine GameManager::OpenTargetLevel(int level) {
  Constant::SetCurrentState(Constant::START_SCREEN);
  // Set before the popup opens, because StartScreen fills itself from this level as soon as it is
  // enabled.
  LevelDesigner::Instance().SetUserCurrentLevel(level);
  co_await PanelOf(MapPanel::kStart).popup->Open();
  MapHelpGenerator::Instance()->ResetWalking();
}

// Rebuilds the level list first, so that closing the start popup has a list to return to.
Routine GameManager::OpenStartScreen() {
  Constant::SetCurrentState(Constant::LEVEL_SCREEN);
  CloseAllPanel();
  const bool opened = co_await PanelOf(MapPanel::kLevelList).popup->Open(1, kQuickListSeconds);
  // If something cut the opening short, the start popup must not appear on top of it.
  if (!opened) co_return;
  LevelManager::Instance()->OpenlevelPanel(LevelDesigner::Instance().AreaIndex());
  OpenTargetLevel(LevelDesigner::Instance().UserCurrentLevel());
}

void GameManager::CloseTargetLevelPanel() {
  if (!PanelOf(MapPanel::kStart).popup->IsClosing() && Press()) CloseTargetLevel();
}

Routine GameManager::CloseTargetLevel() {
  co_await ClosePopup(MapPanel::kStart);
  // The screen can change during the wait: a reward that hides the level list sets MAP_SCREEN, and
  // that must not be overwritten.
  if (Constant::CurrentState() != Constant::START_SCREEN) co_return;
  Constant::SetCurrentState(Constant::LEVEL_SCREEN);
  LevelManager::Instance()->checkRecommendation();
}

void GameManager::Button_TargetPanel_Start() {
  if (!Press(HELP_POS_START)) return;
  if (!PaySupplies()) return GameData::Instance().NotEnoughEnergy();
  PlaySound(SoundId::COIN_COLLECT_SOUND);
  loadAreaScene();
}

// Returns false, with nothing taken, when supplies are short. suppliesPaid_ stays 0 under
// unlimited supply and is handed to the kitchen later.
bool GameManager::PaySupplies() {
  GameData& progress = GameData::Instance();
  suppliesPaid_ = 0;
  if (progress.IsUnlimitedSupplyAvailable()) return true;
  if (progress.ENERGY() < progress.EnergyToPlayLevel()) return false;

  // Has to be read before the subtraction, which would make a full store look partly used.
  const bool wasFull = progress.IsEnergyFull();
  suppliesPaid_ = progress.EnergyToPlayLevel();
  progress.SubEnergy(suppliesPaid_);
  // Indices 0 to 6 count as beginner levels. Say the maximum is 20 and 5 are left: a cost of 5
  // leaves 0, and a beginner is given 20, while suppliesPaid_ remains 5.
  const bool beginner =
      LevelDesigner::Instance().AreaIndex() == kChawlArea && progress.UserCurrentLevel() < kFreeRefillLevels;
  if (wasFull) {
    TimerRewardsEngine::Instance().rewardClaimed(Countdown::ENERGY);
  } else if (progress.ENERGY() <= 0 && beginner) {
    progress.AddEnergy(progress.EnergyMaxValue());
  }
  return true;
}

Routine GameManager::loadAreaScene() {
  levelStarting_ = true;
  startShield->SetActive(true);
  EnergyIcon->SetActive(true).SetScreenPosition(
      GameHud::Instance()->CurrentEnergy->GetNode().ScreenPosition());
  // The tween is not awaited; the wait below has the same length. With the loading time, the
  // kitchen is requested about 1 + 1.25 = 2.25 seconds after the press.
  MoveTo(*EnergyIcon, EnergyIcon->Parent()->PositionOf(*suppliesSlot), kSuppliesFlightSeconds,
         {.ease = Ease::kSmooth});
  co_await Seconds{kSuppliesFlightSeconds};

  PanelOf(MapPanel::kLevelLoading).popup->Show();
  // Gives the panel just shown a frame before its animator is triggered.
  co_await EndOfFrame{};
  loadingGame->SetTrigger(kLoadingTrigger);
  co_await Seconds{kLoadingSeconds};
  EnergyIcon->SetActive(false);
  OpenGamePlay();
}

void GameManager::OpenGamePlay() {
  GameData& progress = GameData::Instance();
  const int area = LevelDesigner::Instance().AreaIndex();
  // An arrival that showed a promotion has left one set, which would outrank this level's own button.
  ClearReturnFlags();
  // Must come before the status changes, or a first play would already count as a replay.
  NoteWhetherReplay();
  progress.SetLevelStatus(LEVEL_STATUS::UNLOCKED_PLAYED);

  AnalyticsData& analytics = AnalyticsData::getInstance();
  // Analytics counts levels and areas from 1, so index 0 is recorded as 1.
  analytics.lastLevelIndex = progress.UserCurrentLevel() + 1;
  analytics.lastAreaIndex = area + 1;
  analytics.SaveAreaLevel();
  LoadAssetBundle::Instance().LoadGamePLay(area, suppliesPaid_);
}

void GameManager::NoteWhetherReplay() {
  const LEVEL_STATUS status = GameData::Instance().LevelStatus();
  Constant::CurrentLevelPlayed =
      status != LEVEL_STATUS::UNLOCKED_NOT_PLAYED && status != LEVEL_STATUS::GOING_TO_UNLOCKED;
  Constant::CurrentLevelHighScore = false;
}

}  // namespace zorvas

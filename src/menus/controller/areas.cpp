/*
 * Leads the player from the map into an area's level list, and from there to the upgrade screen
 * and back. A tap on an area passes a row of checks, and the first that fails opens its own panel;
 * past them all, OpenLevel runs. The button handlers ask Press first, then start routines that
 * wait for the popups to move. The global state follows each change of screen, and
 * CloseFoodUpgrade reads it back to see whether its return still applies.
 */
#include "engine/animation/tween.h"
#include "engine/ui/popup.h"
#include "menus/controller/game_manager.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/progress/game_data.h"
#include "model/text/string_constant.h"
#include "platform/host.h"
#include "progression/help/map_help_generator.h"
#include "progression/levels/level_manager.h"
#include "progression/map/map_screen.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas {
namespace {

using enum MAP_HELP_POSTION_ID;

// The upgrade screen opens in two strokes.
constexpr float kUpgradesHalfScale = 0.6f;
constexpr float kUpgradesScale = 1.2f;
constexpr float kUpgradesStroke = 0.1f;

}  // namespace

void GameManager::OnMapPlayPressed(int areaIndex) {
  MapHelpGenerator::Instance()->TempAreaIndex = areaIndex;
  if (!Press(HELP_POS_PLAY)) return;
  MapScreen::Instance()->CheckSettingPanelOpened();

  // Comes before the lookups in the saved progress, so those get no index past the last area.
  if (areaIndex >= kAreaCount) {
    const char* dots = LocalizationManager::IsHindi() ? "" : "...";
    return OpenAlertPanel(StringConstant::Coming_Soon + dots, StringConstant::getFont(), true);
  }
  const GameData& progress = GameData::Instance();
  if (!progress.IsAreaUnlocked(areaIndex)) {
    return areaIndex == kCanteenArea ? OpenUnlockPopUpPanel(areaIndex) : OpenCoomingSoonPopUpPanel(areaIndex);
  }
  // Bundles are numbered one below their areas: area 2 needs bundle 1. The chawl area is exempt
  // from the check.
  if (areaIndex != kChawlArea && !LoadAssetBundle::Instance().IsAssetBundleAvailable(areaIndex - 1)) {
    if (Http().Online()) return OpenDownloadPanel(areaIndex - 1);
    return OpenAlertPanel(StringConstant::Check_NetWork, StringConstant::getEnglishFont(), false);
  }
  // Asked last, so that an area is offered for sale only once its bundle is on the device.
  if (!progress.IsAreaPurchased(areaIndex)) return OpenPurchasePopUpPanel(areaIndex);
  OpenLevel(areaIndex);
}

void GameManager::OnMapPlayPressedWithOutSound(int areaIndex) {
  MapScreen::Instance()->CheckSettingPanelOpened();
  OpenLevel(areaIndex);
}

// Bought and saved already.
Routine GameManager::AreaPurchaseSucess(int areaIndex) {
  co_await ClosePopup(MapPanel::kPurchase);
  OpenLevel(areaIndex);
}

Routine GameManager::OpenLevel(int areaIndex) {
  LevelDesigner::Instance().loadArea(areaIndex);
  Constant::SetCurrentState(Constant::LEVEL_SCREEN);
  StringConstant::BackUpFont(areaIndex);
  CloseAllPanel();
  const bool opened = co_await PanelOf(MapPanel::kLevelList).popup->Open();
  // The list is filled only if the popup opened fully.
  if (opened) LevelManager::Instance()->OpenlevelPanel(areaIndex);
}

void GameManager::CloseLevelPanel() {
  if (!Press()) return;
  StringConstant::ResetFont();
  Constant::SetCurrentState(Constant::MAP_SCREEN);
  CloseLevel();
}

Routine GameManager::CloseLevel() {
  LevelManager::Instance()->CloselevelPanel();
  const bool closed = co_await PanelOf(MapPanel::kLevelList).popup->Close();
  // If the closing does not complete, the area's assets stay loaded.
  if (closed) LoadAssetBundle::Instance().UnLoadAsset();
}

void GameManager::OpenFoodUpgradePanel(UpGradeScreenId ScreenId) {
  if (Press(ScreenId == UpGradeScreenId::MachineScreen ? HELP_POS_UPGRADE : HELP_POS_NONE)) {
    OpenFoodUpgrade(ScreenId);
  }
}

Routine GameManager::OpenFoodUpgrade(UpGradeScreenId ScreenId) {
  const Panel& panel = PanelOf(MapPanel::kUpgrades);
  const PanelRequest request{ToInt(ScreenId)};
  Constant::SetCurrentState(Constant::UPGRADE_SCREEN);
  panel.popup->Show();
  co_await EndOfFrame{};
  // The popup may have been hidden or begun to close during the frame just waited; the hooks must
  // not run then.
  if (!panel.popup->IsShown() || panel.popup->IsClosing()) co_return;

  if (panel.hooks.shown) panel.hooks.shown(request);
  // The routine is kept rather than awaited, because the second stroke has to start while it runs.
  // The body heads for 0.6 first, then for 1.2 after 0.1 seconds of real time.
  const Routine opening = panel.popup->Open(kUpgradesHalfScale);
  co_await RealSeconds{kUpgradesStroke};
  // Without this check, a popup whose opening has ended early would be scaled up again.
  if (!opening.Running()) co_return;
  ScaleTo(*panel.popup->body, kUpgradesScale, kUpgradesStroke, {.realTime = true});
  const bool opened = co_await opening;
  if (!opened) co_return;

  MapHelpGenerator::Instance()->ResetWalking();
  if (panel.hooks.opened) panel.hooks.opened(request);
}

void GameManager::CloseFoodUpgradePanel() {
  // IsClosing is tested first, so a tap during the closing never reaches Press.
  if (!PanelOf(MapPanel::kUpgrades).popup->IsClosing() && Press()) CloseFoodUpgrade();
}

Routine GameManager::CloseFoodUpgrade() {
  co_await ClosePopup(MapPanel::kUpgrades);
  // Another screen may have taken over while the popup closed, and its state must not be
  // overwritten.
  if (Constant::CurrentState() != Constant::UPGRADE_SCREEN) co_return;
  Constant::SetCurrentState(Constant::LEVEL_SCREEN);
  LevelManager::Instance()->checkRecommendation();
}

}  // namespace zorvas

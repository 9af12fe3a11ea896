/*
 * Brings the player onto the map behind a loading panel and then decides what to show first.
 * ShowMap drives this: after the wait it tries a pending notice, a popup already open, the first
 * day's reward and a cross promotion, and the first that applies ends the arrival. Otherwise the
 * previous screen state picks the way back to the level list, the start popup or the plain map.
 * The result and pause screens leave the player's choice in Constant's flags, which the return
 * methods read and clear.
 */
#include <utility>

#include "engine/animation/animator.h"
#include "engine/ui/popup.h"
#include "menus/about/about_us.h"
#include "menus/controller/game_manager.h"
#include "menus/controller/loading.h"
#include "menus/daily/reward_manager.h"
#include "menus/offers/offer_sequence.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/signals.h"
#include "model/tarvo_constant.h"
#include "model/text/string_constant.h"
#include "platform/host.h"
#include "progression/help/map_help_generator.h"
#include "progression/map/map_screen.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/games/google_play_games_services.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas {
namespace {

constexpr char kCrossPromotionKey[] = "BRASSWICK_ADS_COUNT";
// The count starts at -1, so this allows three offers.
constexpr int kLastCrossPromotion = 1;
// Levels count from 0, so the second one has index 1.
constexpr int kSecondLevel = 1;

int CurrentArea() { return LevelDesigner::Instance().AreaIndex(); }
int CurrentLevel() { return LevelDesigner::Instance().UserCurrentLevel(); }

// Rewards and promotions leave the first two levels to the tutorials.
bool PastFirstChawlLevels() { return CurrentArea() == kChawlArea && CurrentLevel() > kSecondLevel; }

}  // namespace

// Uses the loading popup without the check for an unregistered one that Open makes, so kMapLoading
// has to be registered before this runs.
void GameManager::OnCreate() {
  ModelSignals& model = Signals();
  model.backOnMap.Connect(*this, [this] { OnBackPressed(); });
  model.openMapShop.Connect(*this, [this](ShopPage page) { OpenShopPanel(static_cast<int>(page)); });
  model.openGetSupplies.Connect(*this, [this] { OpenGetEnergyPanel(); });
  model.xpPanelDue.Connect(*this, [this] { ShowXpPanelIfFree(); });

  LoadAssetBundle& packages = LoadAssetBundle::Instance();
  // A finished download goes on as if the area's button had been pressed.
  packages.downloaded.Connect(*this, [this](int area) { OnMapPlayPressed(area); });
  packages.downloadFailed.Connect(*this, [this](const std::string& text) {
    OpenAlertPanel(text, StringConstant::getEnglishFont(), false);
  });

  // Now, so that the map is never seen before its loading panel.
  PanelOf(MapPanel::kMapLoading).popup->Show();
}

Routine GameManager::ShowMap() {
  // Until this is cleared IsLoading is true, which blocks the back key and the XP panel for the
  // whole wait.
  arriving_ = true;
  StringConstant::ResetFont();
  CloseAllPanel();
  PanelOf(MapPanel::kMapLoading).popup->Show();
  loadingMap->SetTrigger(kLoadingTrigger);
  co_await Seconds{kLoadingSeconds};
  Hide(MapPanel::kMapLoading);
  arriving_ = false;

  MapHelpGenerator::Instance()->CheckForHelp();
  if (const std::optional<std::string> notice = LoadAssetBundle::Instance().TakeNotice()) {
    // A wiped account has no kitchen left to tell of.
    if (!AboutPanelPanelOpen) OpenAlertPanel(*notice, StringConstant::getEnglishFont(), false);
    co_return;
  }
  // A reward that opened behind the loading panel must not be swept away unclaimed.
  if (DailyBonusPopOpen || AboutPanelPanelOpen) co_return;
  // The order matters: when the reward shows, the promotion is not tried and its count is not
  // spent.
  if (ShowFirstDayReward() || OfferCrossPromotion()) co_return;

  // Any other previous state has nothing to resume and leaves the plain map.
  switch (Constant::PrevousState()) {
    case Constant::RESULT_SCREEN: ReturnFromResult(); break;
    case Constant::PAUSE_SCREEN:
    case Constant::LEAVE_LEVEL_POPUP_SCREEN: ReturnFromPause(); break;
    default: break;
  }
  LoadAssetBundle::Instance().UnLoadResortScene();
}

void GameManager::ClearReturnFlags() {
  Constant::HomePressed = Constant::ResultNextPressed = false;
  Constant::ResultRetryPressed = Constant::ResultClosePressed = false;
}

// Handles day 1 alone and returns true when it took over the arrival. The return flags are dropped
// because the reward replaces the way back that they asked for.
bool GameManager::ShowFirstDayReward() {
  RewardManager& rewards = RewardManager::Instance();
  if (rewards.RewardDay() != 1 || !PastFirstChawlLevels()) return false;
  ClearReturnFlags();
  rewards.showRewardMenu(1);
  return true;
}

bool GameManager::OfferCrossPromotion() {
  // A reference, so the increment below changes the shared count as well as the saved one.
  int& count = TarvoConstant::BRASSWICK_ADS_COUNT;
  // The count in memory is the default, so it stands until a value has been saved.
  count = Settings().GetInt(kCrossPromotionKey, count);
  // Offers are made at counts -1, 0 and 1, which save 0, 1 and 2; at 2 the test refuses.
  if (isShowingBrasswickAds || count > kLastCrossPromotion || !PastFirstChawlLevels()) return false;
  isShowingBrasswickAds = true;
  OpenBrasswickAdsPanel();
  Settings().SetInt(kCrossPromotionKey, ++count);
  Settings().Save();
  return true;
}

void GameManager::ReturnFromResult() {
  // Each exchange reads a flag and clears it in one step, so a choice is acted on once and a later
  // arrival does not repeat it. If several are set, next wins over retry and retry over close.
  if (std::exchange(Constant::ResultNextPressed, false)) {
    OnMapPlayPressedWithOutSound(CurrentArea());
    OfferSequence::Instance()->openNewStarterPack();
  } else if (std::exchange(Constant::ResultRetryPressed, false)) {
    OpenStartScreen();
  } else if (std::exchange(Constant::ResultClosePressed, false)) {
    // The upgrade help is waiting in the level list.
    if (CurrentArea() == kChawlArea && CurrentLevel() == kSecondLevel) {
      OnMapPlayPressedWithOutSound(kChawlArea);
    } else {
      // This branch stays on the map instead of going on to a level list, so here the ad is
      // requested and the assets are unloaded.
      ShowMapAd();
      LoadAssetBundle::Instance().UnLoadAsset();
    }
    OfferSequence::Instance()->openNewStarterPack();
  }
}

// Home leads to the level list; any other way out of a paused level offers the same level again.
void GameManager::ReturnFromPause() {
  if (std::exchange(Constant::HomePressed, false)) {
    OnMapPlayPressedWithOutSound(CurrentArea());
  } else {
    OpenStartScreen();
  }
  OfferSequence::Instance()->openNewStarterPack();
}

void GameManager::ShowMapAd() {
  // PastFirstChawlLevels is false in every other area, hence the separate area test. In the chawl,
  // level index 1 shows no ad and index 2 does; elsewhere index 0 already does.
  if (CurrentArea() != kChawlArea || PastFirstChawlLevels())
    AdMobSdkManager::Instance().ShowInterstitialAd("MapScreen");
}

void GameManager::GoogleSignIn() {
  GooglePlayGamesServices& games = GooglePlayGamesServices::Instance();
  if (!games.IsSignIn()) games.SignIn();
}

// The about panel is not a MapPanel, so its flag is set by hand. ShowMap reads that flag to drop a
// package notice.
void GameManager::DeleteDataForceFully() {
  if (AboutPanel->ActiveSelf()) return;
  AboutPanel->SetActive(true);
  AboutPanelPanelOpen = true;
  AboutUs::Instance()->OnDeleteSucessFull();
}

// A request that comes at a busy moment is dropped here, not queued.
void GameManager::ShowXpPanelIfFree() {
  const MapHelpGenerator& help = *MapHelpGenerator::Instance();
  if (IsLoading() || help.IsShowingHelp() || help.IsGoingToShowHelp()) return;
  XPLevelPanel->SetActive(true);
}

}  // namespace zorvas

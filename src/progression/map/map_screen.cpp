/*
 * Keeps the town map up to date and answers the buttons around it. OnUpdate redraws the sites from
 * saved progress and from installed_, which the routine WatchPackages refreshes at its own slower
 * pace. The button handlers first ask the shared press gate and do nothing when it refuses.
 * Handlers that leave a settings panel behind also ask it to close, through flags shared with that
 * panel.
 */
#include "progression/map/map_screen.h"

#include "engine/animation/animator.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "menus/controller/game_manager.h"
#include "menus/controller/start_screen.h"
#include "menus/offers/offer_sequence.h"
#include "model/constant.h"
#include "model/progress/game_data.h"
#include "model/tarvo_constant.h"
#include "model/text/string_constant.h"
#include "platform/host.h"
#include "platform/log.h"
#include "progression/levels/level_manager.h"
#include "progression/upgrades/food_upgrade_manager.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/device/store_links.h"
#include "services/games/google_play_games_services.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas {
namespace {

constexpr float kWholePercent = 100;
constexpr float kPackageCheckSeconds = 0.5f;

bool Press() { return GameManager::Instance()->Press(); }

// The language picker opens over these screens, and their composed texts do not follow it by themselves.
void RelabelOpenScreens() {
  // Only screens that are running get new texts here.
  if (LevelManager::Instance()->Running()) LevelManager::Instance()->ShowTitle();
  if (StartScreen::Instance()->Running()) StartScreen::Instance()->ShowTexts();
  if (FoodUpgradeManager::Instance()->Running()) FoodUpgradeManager::Instance()->setItemInfo();
}

}  // namespace

// The check reads the disk, which is too dear for every frame.
Routine MapScreen::WatchPackages() {
  const LoadAssetBundle& packages = LoadAssetBundle::Instance();
  while (true) {
    // Areas before kCanteenArea are not checked, so entry 0 keeps its initial true and the first
    // area counts as installed. Package numbers run one behind area numbers.
    for (int area = kCanteenArea; area < kAreaCount; ++area)
      installed_[area] = packages.IsAssetBundleAvailable(area - 1);
    // During a download the check runs each frame. When the download ends, one more pass reads the
    // disk before the long wait, so the new package shows at once and not up to half a second
    // later.
    if (packages.DownLoadingAssetBundle) {
      co_await NextFrame{};
    } else {
      co_await Seconds{kPackageCheckSeconds};
    }
  }
}

void MapScreen::OnStart() {
  WatchPackages();
  // The old state is kept because the line below overwrites it, and the test for an arrival from
  // the logo still needs it.
  const ScreenState state = Constant::CurrentState();
  if (state != Constant::MAP_SCREEN) Constant::SetCurrentState(Constant::MAP_SCREEN);
  if (state == Constant::LOGO_STATE) {
    if (TarvoConstant::CheckForForceUpdate()) GameManager::Instance()->OpenForceUpdatePanel();
    if (AdMobSdkManager::Instance().IsAdEnable()) GameManager::Instance()->GoogleSignIn();
  }
}

void MapScreen::OnUpdate() {
  // The lines below read saved progress, so nothing is drawn until it has been loaded.
  if (!GameData::loadedGameData) return;
  for (int area = 0; area < kAreaCount; ++area) RefreshSite(area);
  // Reading the flag also clears it, so one change of language relabels the screens once.
  if (std::exchange(StringConstant::LangChanged, false)) RelabelOpenScreens();
  videoButton->SetActive(IsRewardedVideoAdAvailable());
  newItemBadge->SetActive(!Settings().HasKey("ChefId"));

  // The sites and badges above are refreshed in any state, but gifts and sales may come up only on
  // the map itself.
  if (Constant::CurrentState() != Constant::MAP_SCREEN) return;
  OpenGiftIfDue();
  if (!GameManager::Instance()->IsLoading()) OfferSequence::Instance()->CheckSaleUpdate();
}

// A site is in one of three states. Locked shows the lock and neither bar; unlocked without its
// package shows the download bar, at 0 % if nothing is being fetched; installed shows the stars
// instead.
void MapScreen::RefreshSite(int area) {
  const GameData& progress = GameData::Instance();
  const LoadAssetBundle& packages = LoadAssetBundle::Instance();
  const int cafe = area - 1;
  const bool unlocked = progress.IsAreaUnlocked(area);
  const bool downloading =
      packages.DownLoadingAssetBundle && GameManager::Instance()->DownloadIndex() == cafe;
  // A package still being downloaded does not count as installed, even if the disk check already
  // finds it.
  const bool installed = unlocked && !downloading && installed_[area];
  // Progress runs from 0 to 100 here: 45.7 sets the bar to 0.457 and the text to "45 %", since the
  // cast drops the fraction.
  const float percent = downloading ? packages.ProgressValue() : installed ? kWholePercent : 0;

  const Site& site = sites[area];
  site.restaurant->SetInteger("Locked", !unlocked);
  site.lockMark->SetActive(!unlocked);
  site.playMark->SetActive(unlocked);
  site.starBar->SetActive(installed);
  site.starValue->SetText(
      fmt::format("{}/{}", progress.GetAreaStarCount(area), progress.GetAreaMaxStarCount(area)));
  site.downloadBar->GetNode().SetActive(unlocked && !installed);
  site.downloadBar->SetValue(percent / kWholePercent);
  site.PercentValue->SetText(fmt::format("{} %", static_cast<int>(percent)));
}

void MapScreen::OpenGiftIfDue() {
  GameManager& manager = *GameManager::Instance();
  // The gift waits for loading, other popups and the start tutorial. AddGiftedGems stays set
  // meanwhile, so a later frame tries again.
  if (!GameData::AddGiftedGems || manager.IsLoading() || manager.IsPopUpOpen() ||
      !GameData::Instance().IsGameStartHelpCompleted()) {
    return;
  }
  manager.OpenGiftPanel();
  // The press gate may have refused; the gift then stays due.
  GameData::AddGiftedGems = !manager.GiftPopOpen;
}

bool MapScreen::IsRewardedVideoAdAvailable() const {
  return TarvoConstant::HasVideosLeft() && AdMobSdkManager::Instance().IsRewardedAdAvailable();
}

void MapScreen::OnWatchVideo() {
  if (!Press()) return;
  // The settings panel is asked to close even if no video turns out to be available.
  CheckSettingPanelOpened();
  // Asked again at the tap, because the button shows only what was true when OnUpdate last ran.
  if (!IsRewardedVideoAdAvailable()) return;
  // The video is counted and its reward set before the ad starts, so the ad runs with the reward
  // already in place.
  TarvoConstant::UseVideo();
  AdMobSdkManager::Instance().setReward(RewardType::GEMS, GameData::Instance().WatchVideoGemValue());
  AdMobSdkManager::Instance().ShowRewardedAd("MapScreen");
}

void MapScreen::OnClickAboutUs() {
  if (Press()) GameManager::Instance()->OpenAboutPoup();
}

void MapScreen::OnMoreGames() {
  if (!Press()) return;
  CheckSettingPanelOpened();
  OpenPublisherPage();
}

void MapScreen::OnGPSButton() {
  if (!Press()) return;
  Log("Calling OnGpsButton.....");
  CheckSettingPanelOpened();
  GooglePlayGamesServices& games = GooglePlayGamesServices::Instance();
  if (games.IsSignIn()) {
    Log("Google Play services sign ");
    GameManager::Instance()->OpenGpsPanel();
  } else {
    Log("Google Play services no sign ");
    // This press only starts the sign-in; the panel needs another press once the player is signed
    // in.
    games.SignIn();
  }
}

void MapScreen::OnQuit() {
  if (!Press()) return;
  GameManager::Instance()->OpenQuitPanel();
  AdMobSdkManager::Instance().ShowInterstitialAd("QuitScreen");
}

}  // namespace zorvas

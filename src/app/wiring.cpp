/*
 * Ties the signals of the lower layers to the services and screens that answer them. Handlers for
 * screens look up the instance when the signal fires, not when it is connected, because screens
 * come and go. Game makes these connections before it registers and loads the first scene, so
 * signals raised from then on find their handlers.
 */
#include "app/wiring.h"

#include "app/save_failure_notice.h"
#include "app/video_rewards.h"
#include "engine/ui/popup.h"
#include "kitchen/fly_ins/reward_fly_in.h"
#include "kitchen/screens/ui_manager.h"
#include "model/signals.h"
#include "model/sound/sound_manager.h"
#include "model/text/localise.h"
#include "model/view/toaster.h"
#include "progression/upgrades/food_upgrade_manager.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/analytics/custom_analytics.h"
#include "services/device/store_links.h"
#include "services/games/google_play_games_services.h"

namespace zorvas {
namespace {

void ConnectServices() {
  ModelSignals& model = Signals();
  model.gameStarted.Connect([] { CustomAnalytics::Instance().GameStarted(); });
  model.sessionClosing.Connect([] { CustomAnalytics::Instance().CloseSession(); });
  model.lifetimeCoinsChanged.Connect(
      [](int64_t coins) { GooglePlayGamesServices::Instance().AddCoins(coins); });
  AdMobSdkManager::Instance().rewarded.Connect(DeliverVideoReward);
  Localise::languageSelected.Connect(model, [](const std::string& language) {
    CustomAnalytics::Instance().logGameLanguageSelectedEvent(language);
  });
  pageNotOpened.Connect(model, [] {
    if (Toaster* toaster = Toaster::Instance()) toaster->ShowToastMessage(Tr("Page_Not_Opened"));
  });
}

void ConnectKitchen() {
  // Outside the kitchen there is no UIManager, and both signals pass without effect.
  Signals().backInKitchen.Connect([] {
    if (UIManager* screens = UIManager::Instance()) screens->OnBackPressed();
  });
  Signals().openKitchenShop.Connect([](ShopPage page) {
    if (UIManager* screens = UIManager::Instance()) screens->OpenShopPanel(page);
  });
}

void ConnectUpgrades() {
  Signals().upgradeXpEarned.Connect([](int xp) {
    const FoodUpgradeManager* screen = FoodUpgradeManager::Instance();
    // The effect starts from this screen's upgrade button, so without the screen there is nothing
    // to show.
    if (!screen) return;
    GameHudEffect::Insatnce->AddEffect(*screen->upgradeButtonTransform, nullptr, EFFECT_TYPE::XP, xp);
  });
}

}  // namespace

void ConnectLayers() {
  // Popup belongs to the engine, below the sound manager, so its sound is supplied from here.
  Popup::sound.Connect(Signals(), [] { PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND); });
  ConnectServices();
  ConnectKitchen();
  ConnectUpgrades();
  // This only marks the notice as due; its OnUpdate shows the toast once the toaster is there.
  Signals().saveFailed.Connect([] { SaveFailureNotice::Instance().Raise(); });
}

}  // namespace zorvas

/*
 * Turns the back key into the action that fits what is on screen. Popup flags are tested before
 * the screen state, so a popup over the level list closes before the list does. Most branches use
 * the same close methods as the buttons, so the press gate can still refuse them.
 */
#include "menus/about/about_us.h"
#include "menus/controller/game_manager.h"
#include "model/constant.h"
#include "model/design/xp_level_up_manager.h"
#include "progression/xp/xp_level_up_screen.h"

namespace zorvas {

// The first rule that matches takes the key.
void GameManager::OnBackPressed() {
  if (IsLoading() || ForceUpdatePopOpen) return;
  if (AboutPanelPanelOpen) return AboutUs::Instance()->OnBackPressed(false);
  // These popups swallow the key and stay open.
  if (GiftPopOpen || DownloadPopOpen || UnlockPopOpen || PurchasePopOpen || CommingSoonPopOpen) return;
  if (AlertPopOpen) return CloseAlertPanel();
  if (LanguagePopOpen) return CloseLanguagePanel();
  if (XpLevelUpManager::isCreated) return XpLevelUpScreen::Instance()->CloseLevelUpPopup();
  if (EnergyPopOpen) return CloseGetEnergyPanel();
  // Backing out of the daily reward still takes it.
  if (DailyBonusPopOpen) {
    // Opening the congratulation already hides the bonus along with the other main panels, so the
    // close that follows finds nothing left to shrink.
    OpenCongratiuationPanel(false);
    return CloseDailyBounsPanel();
  }
  if (ExtraRewardPopOpen) return OpenCongratiuationPanel(false);
  if (CongratulationPopOpen) return CloseCongratiuationPanel();
  if (ShopPopOpen) return CloseShopPanel();
  if (CharcterShopPopOpen) return CloseCharcterShopPanel();
  if (QuitPopOpen) return CloseQuitPanel();
  if (GPSPopOpen) return CloseGpsPanel();
  if (StarterPackOpen) return CloseStarterPackPanel();
  if (GrandPackOpen) return CloseGrandPackPanel();
  if (KovisPackOpen) return CloseKovisPackPanel();
  if (brasswick_house_Ads) return CloseBrasswickHouseAdsPanel();

  switch (Constant::CurrentState()) {
    case Constant::MAP_SCREEN: return OpenQuitPanel();
    case Constant::LEVEL_SCREEN: return CloseLevelPanel();
    case Constant::UPGRADE_SCREEN: return CloseFoodUpgradePanel();
    case Constant::START_SCREEN: return CloseTargetLevelPanel();
    default: return;
  }
}

}  // namespace zorvas

#pragma once

#include <array>
#include <string>

#include "engine/singleton.h"
#include "menus/controller/map_panel.h"
#include "model/ids/screen_ids.h"
#include "progression/help/map_help_ids.h"

namespace zorvas {

class Animator;
class Popup;

// The controller of the map scene. It opens and closes every popup there, answers the back key, leads from an
// area's button to its kitchen, and picks up where the player left off when the map returns. What a popup
// shows is its own component's business. Opening a popup that no builder has registered does nothing.
class GameManager : public SceneSingleton<GameManager> {
 public:
  void Register(MapPanel id, Popup& popup, PanelHooks hooks = {});
  // Asks the press gate and clicks; false when the press is refused.
  bool Press(MAP_HELP_POSTION_ID position = MAP_HELP_POSTION_ID::HELP_POS_NONE);

  // Popups (panels.cpp). Those that a button opens ask the press gate first; the flag tells if it worked.
  void OpenShopPanel(int shopNumber) { Open(MapPanel::kShop, {shopNumber}); }
  void CloseShopPanel() { Close(MapPanel::kShop); }
  void OpenGetEnergyPanel() { Open(MapPanel::kSupplies); }
  void CloseGetEnergyPanel() { Close(MapPanel::kSupplies); }
  void OpenGpsPanel() { Open(MapPanel::kGamesService); }
  void CloseGpsPanel() { Close(MapPanel::kGamesService); }
  void OpenQuitPanel() { Open(MapPanel::kQuit); }
  void CloseQuitPanel() { Close(MapPanel::kQuit); }
  void OpenBrasswickAdsPanel() { Open(MapPanel::kCrossPromotion); }
  void CloseBrasswickHouseAdsPanel() { Close(MapPanel::kCrossPromotion); }
  void OpenAlertPanel(std::string message, Font font, bool showAd);
  void CloseAlertPanel() { Close(MapPanel::kAlert); }
  void OpenLanguagePanel() { Open(MapPanel::kLanguage); }
  void CloseLanguagePanel() { Close(MapPanel::kLanguage); }
  void OpenForceUpdatePanel() { Open(MapPanel::kForceUpdate); }
  void CloseForceUpdatePanel() { Close(MapPanel::kForceUpdate); }
  void OpenGiftPanel() { Open(MapPanel::kGift); }
  void CloseGiftPanel() { Close(MapPanel::kGift); }
  // `AreaIndex` counts from the first downloadable area here.
  void OpenDownloadPanel(int AreaIndex);
  void CloseDownloadPanel() { Close(MapPanel::kDownload); }
  void OpenUnlockPopUpPanel(int AreaIndex) { Open(MapPanel::kUnlock, {AreaIndex}); }
  void CloseUnlockPopUpPanel() { Close(MapPanel::kUnlock); }
  void OpenCoomingSoonPopUpPanel(int AreaIndex) { Open(MapPanel::kComingSoon, {AreaIndex}); }
  void CloseCoomingSoonPopUpPanel() { Close(MapPanel::kComingSoon); }
  void OpenPurchasePopUpPanel(int AreaIndex) { Open(MapPanel::kPurchase, {AreaIndex}); }
  void ClosePurchasePopUpPanel() { Close(MapPanel::kPurchase); }
  void OpenCharcterShopPanel() { Open(MapPanel::kAvatars); }
  void CloseCharcterShopPanel() { Close(MapPanel::kAvatars); }
  void OpenStarterPackPanel() { Open(MapPanel::kStarterPack); }
  void CloseStarterPackPanel() { Close(MapPanel::kStarterPack); }
  void OpenGrandPackPanel() { Open(MapPanel::kGrandPack); }
  void CloseGrandPackPanel() { Close(MapPanel::kGrandPack); }
  void OpenKovisPackPanel() { Open(MapPanel::kKovisPack); }
  void CloseKovisPackPanel() { Close(MapPanel::kKovisPack); }
  void OpenAboutPoup();
  void closeAboutPoup();

  // The daily reward's chain: the bonus, the offer of a video if one is ready, the congratulation.
  void OpenDailyBounsPanel() { Open(MapPanel::kDailyBonus); }
  void CloseDailyBounsPanel() { Close(MapPanel::kDailyBonus); }
  void OpenExtraRewardPanel();
  void CloseExtraRewardPanel() { Close(MapPanel::kExtraReward); }
  void WatchRewardedVideo();
  void OpenCongratiuationPanel(bool doubleReward);
  void CloseCongratiuationPanel() { Close(MapPanel::kCongratulation); }

  // Hides the main panels at once.
  void CloseAllPanel();
  // A reward or a notice is on screen.
  bool IsPopUpOpen() const;
  // The cafe that the download prompt last asked about.
  int DownloadIndex() const { return downloadIndex_; }

  // back_key.cpp
  void OnBackPressed();

  // From an area's button to its level list and upgrade screen (areas.cpp).
  void OnMapPlayPressed(int areaIndex);
  void OnMapPlayPressedWithOutSound(int areaIndex);
  Routine AreaPurchaseSucess(int areaIndex);
  void CloseLevelPanel();
  void OpenFoodUpgradePanel(UpGradeScreenId ScreenId);
  void CloseFoodUpgradePanel();

  // From the pressed level button to the kitchen (level_start.cpp).
  void OpenTargetLevelPanel();
  void CloseTargetLevelPanel();
  void Button_TargetPanel_Start();
  void OpenGamePlay();

  // Arriving on the map (arrival.cpp).
  void OpenMap() { ShowMap(); }
  void ShowMapAd();
  void GoogleSignIn();
  void DeleteDataForceFully();
  // A loading panel covers the map, or is about to.
  bool IsLoading() const { return arriving_ || levelStarting_; }

  Handle<Node> XPLevelPanel;
  // Its first child is the about screen itself.
  Handle<Node> AboutPanel;
  // The supplies icon flies to `suppliesSlot` on the start button, while `startShield` takes every tap.
  Handle<Node> EnergyIcon;
  Handle<Node> suppliesSlot;
  Handle<Node> startShield;
  Handle<Animator> loadingGame;
  Handle<Animator> loadingMap;

  // Each is set from the moment its popup is asked for until it has closed or been hidden.
  bool EnergyPopOpen = false;
  bool ForceUpdatePopOpen = false;
  bool CharcterShopPopOpen = false;
  bool AlertPopOpen = false;
  bool GiftPopOpen = false;
  bool StarterPackOpen = false;
  bool GrandPackOpen = false;
  bool KovisPackOpen = false;
  bool brasswick_house_Ads = false;
  bool AboutPanelPanelOpen = false;
  bool ShopPopOpen = false;
  bool QuitPopOpen = false;
  bool DailyBonusPopOpen = false;
  bool CongratulationPopOpen = false;
  bool GPSPopOpen = false;
  bool ExtraRewardPopOpen = false;
  bool LanguagePopOpen = false;
  bool DownloadPopOpen = false;
  bool UnlockPopOpen = false;
  bool PurchasePopOpen = false;
  bool CommingSoonPopOpen = false;

 private:
  struct Panel {
    Handle<Popup> popup;
    PanelHooks hooks;
  };

  void OnCreate() override;
  void OnStart() override { ShowMap(); }

  Panel& PanelOf(MapPanel id) { return AllPanel.at(static_cast<size_t>(id)); }
  void Open(MapPanel id, PanelRequest request = {});
  void Close(MapPanel id);
  Routine OpenPopup(MapPanel id, PanelRequest request);
  Routine ClosePopup(MapPanel id);
  void Hide(MapPanel id);
  void SetFlag(MapPanel id, bool open);
  void LeaveLevelScreens();

  Routine OpenLevel(int areaIndex);
  Routine CloseLevel();
  Routine OpenFoodUpgrade(UpGradeScreenId ScreenId);
  Routine CloseFoodUpgrade();

  Routine OpenTargetLevel(int level);
  Routine OpenStartScreen();
  Routine CloseTargetLevel();
  bool PaySupplies();
  Routine loadAreaScene();
  static void NoteWhetherReplay();
  static void ClearReturnFlags();

  Routine ShowMap();
  bool ShowFirstDayReward();
  bool OfferCrossPromotion();
  void ReturnFromResult();
  void ReturnFromPause();
  void ShowXpPanelIfFree();

  std::array<Panel, static_cast<size_t>(MapPanel::kCount)> AllPanel;
  int downloadIndex_ = 0;
  int suppliesPaid_ = 0;
  bool arriving_ = true;
  bool levelStarting_ = false;
  bool isShowingBrasswickAds = false;
};

}  // namespace zorvas

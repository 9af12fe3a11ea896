#pragma once

#include <array>

#include "engine/singleton.h"
#include "engine/ui/popup.h"
#include "model/ids/screen_ids.h"
#include "model/signals.h"

namespace zorvas {

class PaperEffect;

// The kitchen's screen manager: opens and closes a level's panels, sets the screen state and stops play for
// them, routes the back key, runs the level's end and takes the player back to the map.
class UIManager : public SceneSingleton<UIManager> {
 public:
  enum Panel { kLevelEnd, kResult, kSoClose, kRateUs, kLeaveLevel, kRecipeBook, kShop, kPanelCount };

  static constexpr float kShopScale = 1.2f;

  // Hides every panel.
  void OnGameStart();
  void OnGameOver(bool isWin);
  void OnSoCloseOpen();
  Routine CloseSoCloseScreen();

  void OpenRecipeBook();
  Routine OncloseRecipeBookScreen();
  void OnPauseHomePressed();
  Routine OncloseLeaveLevelScreen(bool gotoMapScene);

  Routine CheckRateUs(float waitTime);
  Routine CloseRateUs();
  Routine GotoRateUsScreen();
  Routine CloseResultScreen();

  // Both are ignored when the shop is that way already.
  void OpenShopPanel(ShopPage shopNumber);
  void CloseShopPanel();

  void OnBackPressed();

  // Whether a press that belongs to that screen state counts now. None does once the player is leaving.
  bool Accepts(ScreenState state) const;
  void BeginLeaving() { leaving_ = true; }
  // Sets the map's state, shows the loading panel and then loads the map.
  Routine ReturnToMap();

  Handle<Node> HudCanvasBlackLayer;
  std::array<Handle<Popup>, kPanelCount> AllPanel;
  Handle<PaperEffect> PaperEffectObject;
  // Seconds of the chef's winning and losing poses.
  float happy = 0;
  float sad = 0;

  bool ShopPopOpen = false;
  // The shop's panel has grown and wants that tab; it is about to shrink.
  Signal<ShopPage> shopOpened;
  Signal<> shopClosing;

 private:
  Routine OpenResultScreen(bool isWin);
  Routine OpenShop(ShopPage shopNumber);
  Routine CloseShop();

  void HideAll();
  void OpenAndStopPlay(Panel panel, ScreenState state);
  Routine StopPlaySoon();
  Routine DimSoon();
  Routine Dismiss(Panel panel);

  // The delayed last step of the latest opening; closing the panel cancels it.
  Routine pendingStep_;
  bool leaving_ = false;
};

}  // namespace zorvas

/*
 * Each opening sets the screen state, hides the other panels and opens its own, while the timed
 * steps run on as routines. pendingStep_ holds the delayed dimming or stopping of play, so that
 * Dismiss can cancel it when the panel is closed early. The shop is the exception: it lies over
 * another screen, leaves the screen state alone and is tracked by ShopPopOpen. Once leaving_ is
 * set, Accepts turns down every press.
 */
#include "kitchen/screens/ui_manager.h"

#include "engine/world.h"
#include "kitchen/chef/chef.h"
#include "kitchen/effects/paper_effect.h"
#include "kitchen/game_loader.h"
#include "kitchen/screens/game_over.h"
#include "kitchen/screens/play_animation_manager.h"
#include "kitchen/screens/rate_us.h"
#include "kitchen/screens/result_screen.h"
#include "kitchen/screens/so_close_menu.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/xp_level_up_manager.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "progression/recipe_book/rec_book_manager.h"
#include "services/device/store_links.h"

namespace zorvas {
namespace {

constexpr float kSettleSeconds = 0.3f;
constexpr float kBannerSeconds = 1.3f;
constexpr float kLoadingSeconds = 2.5f;

}  // namespace

void UIManager::OnGameStart() { HideAll(); }

void UIManager::OnGameOver(bool isWin) {
  SoundManager::Instance().StopAllMachineSounds();
  // The state changes before the pose and the banner have run, so Accepts refuses presses meant
  // for play from here on.
  Constant::SetCurrentState(Constant::RESULT_SCREEN);
  OpenResultScreen(isWin);
}

// The pose, the level-end banner and the result panel follow one another. If happy is 2, a win
// holds the pose for 2 seconds and the banner for 1.3, with the banner's own opening and closing
// on top.
Routine UIManager::OpenResultScreen(bool isWin) {
  Chef& chef = *Chef::Instance();
  isWin ? chef.SetWinAnim() : chef.SetLooseAnim();
  co_await Seconds{isWin ? happy : sad};

  HideAll();
  co_await AllPanel[kLevelEnd]->Open();
  HudCanvasBlackLayer->SetActive(true);
  PlaySound(isWin ? SoundId::WIN_SOUND : SoundId::LOOSE_SOUND);
  if (isWin) PaperEffectObject->PlayEffect();
  co_await Seconds{kBannerSeconds};

  co_await AllPanel[kLevelEnd]->Close();
  AllPanel[kResult]->Open();
}

Routine UIManager::CloseResultScreen() {
  BeginLeaving();
  co_await Dismiss(kResult);
  ReturnToMap();
}

void UIManager::OnSoCloseOpen() {
  Constant::SetCurrentState(Constant::SO_CLOSE_SCREEN);
  HideAll();
  // Filled before the panel opens, so that it does not appear with the values of an earlier offer.
  SoCloseMenu::Instance()->ResetHud();
  AllPanel[kSoClose]->Open();
  pendingStep_ = DimSoon();
}

Routine UIManager::CloseSoCloseScreen() { return Dismiss(kSoClose); }

void UIManager::OpenRecipeBook() { OpenAndStopPlay(kRecipeBook, Constant::RECBOOK_SCREEN); }

Routine UIManager::OncloseRecipeBookScreen() { return Dismiss(kRecipeBook); }

void UIManager::OnPauseHomePressed() { OpenAndStopPlay(kLeaveLevel, Constant::LEAVE_LEVEL_POPUP_SCREEN); }

Routine UIManager::OncloseLeaveLevelScreen(bool gotoMapScene) {
  // Set before the first wait, so that no second press is accepted while the popup goes away.
  if (gotoMapScene) BeginLeaving();
  // Dismiss starts running here and cancels the pending stop of play; the Hide after it takes the
  // popup off the screen without waiting for the closing.
  const Routine dismissal = Dismiss(kLeaveLevel);
  AllPanel[kLeaveLevel]->Hide();
  if (!gotoMapScene) co_return;

  co_await dismissal;
  co_await Seconds{0.1f};
  Constant::HomePressed = true;
  ReturnToMap();
}

Routine UIManager::CheckRateUs(float waitTime) {
  co_await Seconds{waitTime};
  // Tested after the wait, since the player may have started to leave in the meantime.
  if (leaving_ || !GameData::Instance().isRateUsAvailable()) co_return;
  Constant::SetCurrentState(Constant::RATE_US_SCREEN);
  AllPanel[kRateUs]->Open();
}

Routine UIManager::CloseRateUs() {
  // The popup lies over the result screen, so the state goes back at once and a back press during
  // the closing already reaches the result screen.
  Constant::SetCurrentState(Constant::RESULT_SCREEN);
  return AllPanel[kRateUs]->Close();
}

Routine UIManager::GotoRateUsScreen() {
  co_await CloseRateUs();
  OpenOwnStorePage();
}

void UIManager::OpenShopPanel(ShopPage shopNumber) {
  if (ShopPopOpen || !AllPanel[kShop]) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // Set before the panel has finished opening, so that a second press in the meantime does
  // nothing.
  ShopPopOpen = true;
  OpenShop(shopNumber);
}

Routine UIManager::OpenShop(ShopPage shopNumber) {
  const bool opened = co_await AllPanel[kShop]->Open(kShopScale);
  if (opened) shopOpened(shopNumber);
}

void UIManager::CloseShopPanel() {
  // ShopPopOpen stays true until the panel has closed, so IsClosing is what keeps a second press
  // from starting another close.
  if (!ShopPopOpen || AllPanel[kShop]->IsClosing()) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  CloseShop();
}

Routine UIManager::CloseShop() {
  shopClosing();
  // Some packs hold customers and seconds, which the offer beneath can now be paid with.
  if (AllPanel[kSoClose]->IsShown()) SoCloseMenu::Instance()->ResetHud();
  const bool closed = co_await AllPanel[kShop]->Close();
  if (closed) ShopPopOpen = false;
}

void UIManager::OnBackPressed() {
  // Asked first because the state still names the screen under the shop. While the shop is
  // closing, the key ends here too and does nothing.
  if (ShopPopOpen) return CloseShopPanel();
  PlayAnimationManager& pauseMenu = *PlayAnimationManager::Instance();
  switch (Constant::CurrentState()) {
    case Constant::GAMEPLAY: return pauseMenu.PauseButtonPressed(/*showAd=*/false);
    case Constant::PAUSE_SCREEN: return pauseMenu.PlayButtonPressed();
    case Constant::RESULT_SCREEN: return ResultScreen::Instance()->OnClosePressed();
    case Constant::SO_CLOSE_SCREEN: return SoCloseMenu::Instance()->OnClosePressed();
    case Constant::RATE_US_SCREEN: return RateUs::OnClosePressed();
    case Constant::LEAVE_LEVEL_POPUP_SCREEN: return pauseMenu.LeaveLevelNoPressed();
    case Constant::RECBOOK_SCREEN: return RecBookManager::Instance()->CloseRecipeBook();
    case Constant::GAME_OVER_SCREEN: return GameOver::Instance()->OnClosePressed();
    // States without a case, such as MAP_SCREEN, ignore the key.
    default: return;
  }
}

bool UIManager::Accepts(ScreenState state) const { return !leaving_ && Constant::CurrentState() == state; }

Routine UIManager::ReturnToMap() {
  SoundManager::Instance().StopAllMachineSounds();
  // Set before the loading wait, so that the back key does nothing during those 2.5 seconds.
  Constant::SetCurrentState(Constant::MAP_SCREEN);
  GameLoader::Instance()->ShowMap();
  co_await Seconds{kLoadingSeconds};
  World::Current().LoadScene(LevelDesigner::MAP_SCENE_INDEX);
  XpLevelUpManager::SetWaitTime();
}

void UIManager::HideAll() {
  for (const Handle<Popup>& panel : AllPanel) {
    if (panel) panel->Hide();
  }
  // Hiding the shop this way skips CloseShop. With the flag left on, OpenShopPanel would refuse
  // every later press.
  ShopPopOpen = false;
}

void UIManager::OpenAndStopPlay(Panel panel, ScreenState state) {
  HudCanvasBlackLayer->SetActive(true);
  HideAll();
  Constant::SetCurrentState(state);
  AllPanel[panel]->Open();
  pendingStep_ = StopPlaySoon();
}

Routine UIManager::StopPlaySoon() {
  co_await Seconds{kSettleSeconds};
  // A machine may have started up since the press.
  SoundManager::Instance().StopAllMachineSounds();
  Time::SetScale(0);
}

Routine UIManager::DimSoon() {
  co_await Seconds{kSettleSeconds};
  HudCanvasBlackLayer->SetActive(true);
}

Routine UIManager::Dismiss(Panel panel) {
  // Without this, a panel closed within 0.3 seconds of its opening would still have time stopped
  // or the screen dimmed after it had gone.
  pendingStep_.Stop();
  const bool closed = co_await AllPanel[panel]->Close();
  // A close that did not complete leaves the black layer as it is.
  if (!closed) co_return;
  // Another panel may have opened meanwhile.
  const auto shown = [](const Handle<Popup>& other) { return other && other->IsShown(); };
  if (std::ranges::none_of(AllPanel, shown)) HudCanvasBlackLayer->SetActive(false);
}

}  // namespace zorvas

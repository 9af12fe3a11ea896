/*
 * Opens a popup over the result screen after a delay, if that screen still accepts input, and
 * hands the state back to it on closing.
 */
#include "kitchen/screens/game_over.h"

#include "kitchen/screens/ui_manager.h"
#include "model/constant.h"
#include "model/sound/sound_manager.h"
#include "services/device/store_links.h"

namespace zorvas {

Routine GameOver::OpenGameOverPopUp(float waitTime) {
  co_await Seconds{waitTime};
  if (!UIManager::Instance()->Accepts(Constant::RESULT_SCREEN)) co_return;
  Constant::SetCurrentState(Constant::GAME_OVER_SCREEN);
  UIManager::Instance()->HudCanvasBlackLayer->SetActive(true);
  panel->Open();
}

void GameOver::OnClosePressed() {
  if (!UIManager::Instance()->Accepts(Constant::GAME_OVER_SCREEN)) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  Close();
}

Routine GameOver::Close() {
  // The state changes before the closing is awaited, so a second close press no longer finds
  // GAME_OVER_SCREEN. The dark layer stays until the panel has finished closing.
  Constant::SetCurrentState(Constant::RESULT_SCREEN);
  co_await panel->Close();
  UIManager::Instance()->HudCanvasBlackLayer->SetActive(false);
}

void GameOver::OnInstallPressed() {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  OpenPromotedGamePage();
}

}  // namespace zorvas

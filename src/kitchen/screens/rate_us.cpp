/*
 * Passes the player's answer on to UIManager, as long as the rating popup still accepts input.
 */
#include "kitchen/screens/rate_us.h"

#include "kitchen/screens/ui_manager.h"
#include "model/constant.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"

namespace zorvas {

void RateUs::OnClosePressed() {
  if (!UIManager::Instance()->Accepts(Constant::RATE_US_SCREEN)) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  UIManager::Instance()->CloseRateUs();
}

void RateUs::OnRateUsPressed() {
  if (!UIManager::Instance()->Accepts(Constant::RATE_US_SCREEN)) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // Set before leaving for the rating, so it does not depend on the player coming back.
  GameData::Instance().SetRateNever();
  UIManager::Instance()->GotoRateUsScreen();
}

}  // namespace zorvas

/*
 * Answers the popup's two buttons: closing goes through the map's controller, while installing
 * clicks and opens the store page directly.
 */
#include "menus/promo/brasswick_popup.h"

#include "menus/controller/game_manager.h"
#include "model/sound/sound_manager.h"
#include "services/device/store_links.h"

namespace zorvas {

void BrasswickPopup::OnClosePressed() { GameManager::Instance()->CloseBrasswickHouseAdsPanel(); }

void BrasswickPopup::OnInstallPressed() {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  OpenPromotedGamePage();
}

}  // namespace zorvas

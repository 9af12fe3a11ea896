/*
 * Fits the shared shop to its two places. On the map a press is subject to the controller and the
 * status bar follows the shop's opening; inside a level a press just clicks and is accepted.
 */
#include "menus/shops/shop_manager.h"

#include "kitchen/fly_ins/reward_fly_in.h"
#include "kitchen/screens/ui_manager.h"
#include "menus/controller/game_manager.h"
#include "menus/supplies/game_hud.h"
#include "model/sound/sound_manager.h"

namespace zorvas {

RewardFlyIn& ShopManager::FlyIns() const { return *GameHudEffect::Insatnce; }

bool ShopManager::Press() const { return GameManager::Instance()->Press(); }

void ShopManager::OnOpenChanged(bool open) {
  GameHud& statusBar = *GameHud::Instance();
  statusBar.suppliesButton->SetActive(!open);
  open ? statusBar.DeActivateXpBar() : statusBar.ResetXpBar();
}

RewardFlyIn& IngameShopManager::FlyIns() const { return *IngameGameHudEffect::Insatnce; }

bool IngameShopManager::Press() const {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  return true;
}

void IngameShopManager::OnClosePressed() {
  // Stays false while a pack flies, so the shop can't close before EffectOver.
  if (clickAllowed) UIManager::Instance()->CloseShopPanel();
}

}  // namespace zorvas

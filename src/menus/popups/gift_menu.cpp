/*
 * Pays the gift's gems on the first OK press after each opening, and saves the progress when the
 * effect is over.
 */
#include "menus/popups/gift_menu.h"

#include <utility>

#include "kitchen/fly_ins/reward_fly_in.h"
#include "menus/controller/game_manager.h"
#include "model/progress/game_data.h"

namespace zorvas {

void GiftMenu::OkPressed() {
  // Further presses only close the panel.
  if (!std::exchange(given_, true))
    GameHudEffect::Insatnce->AddEffect(GetNode(), this, EFFECT_TYPE::GEMS, kGems);
  GameManager::Instance()->CloseGiftPanel();
}

void GiftMenu::EffectOver(EFFECT_TYPE) { GameData::Instance().saveData(); }

}  // namespace zorvas

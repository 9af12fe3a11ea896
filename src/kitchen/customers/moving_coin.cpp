/*
 * Sends a payment to the coin counter and books it once. SetMoney starts the flight, EffectOver
 * starts Land, and AddMoney is reached from there or from a closing scene, whichever comes first.
 */
#include "kitchen/customers/moving_coin.h"

#include "engine/animation/tween.h"
#include "engine/world.h"
#include "kitchen/fly_ins/hud_effect.h"
#include "kitchen/screens/hud_menu.h"
#include "model/constant.h"
#include "model/sound/sound_manager.h"

namespace zorvas {
namespace {

constexpr float kLandingSeconds = 0.3f;

}  // namespace

// What has been paid is not lost when the player leaves or quits before it lands.
void MovingCoin::OnCreate() {
  World::Current().sceneClosing.Connect(*this, [this] { AddMoney(); });
}

void MovingCoin::SetMoney(int money) {
  money_ = money;
  PlaySound(SoundId::COIN_COLLECT_SOUND);
  coinMoved_ = true;
  HudEffect::Insatnce->AddEffect(GetNode(), *HudMenu::Instance()->CoinTarget, *this, std::to_string(money));
}

void MovingCoin::EffectOver(EFFECT_TYPE) { Land(); }

Routine MovingCoin::Land() {
  PunchScale(*HudMenu::Instance()->CoinTarget, {0.1f, 0.1f}, kLandingSeconds);
  co_await Seconds{kLandingSeconds};
  AddMoney();
  HudMenu::Instance()->playCoinEffct();
  PlaySound(SoundId::COIN_ADD_SOUND);
  // Set last, because the guest may destroy itself once this is true.
  animOver_ = true;
}

void MovingCoin::AddMoney() {
  // Unpaid coins add nothing, and the second caller finds moneyAdded_ set.
  if (!coinMoved_ || std::exchange(moneyAdded_, true)) return;
  Constant::AddLevelCoins(money_);
}

}  // namespace zorvas

/*
 * Launches reward flights and pays them out on landing. AddEffect and ShowEffect look up the
 * counter and differ in the money the flight carries, which OnArrival credits. A kind needs its
 * SetTarget call first: without one no flight starts, and so the listener hears nothing.
 */
#include "kitchen/fly_ins/reward_fly_in.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "platform/log.h"

namespace zorvas {
namespace {

void Credit(EFFECT_TYPE type, int amount) {
  GameData& progress = GameData::Instance();
  switch (type) {
    case EFFECT_TYPE::COINS: return progress.AddCoins(amount);
    case EFFECT_TYPE::GEMS: return progress.AddGems(amount);
    case EFFECT_TYPE::XP: return progress.AddXpPoints(amount);
    case EFFECT_TYPE::ENERGY: return progress.AddEnergy(amount);
  }
}

}  // namespace

void RewardFlyIn::AddEffect(const Node& srcPosition, IEffectListner* listener, EFFECT_TYPE type, int val,
                            DIR_TYPE direction) {
  // For a kind that was never set, the lookup adds an empty handle instead of throwing, and the
  // test below catches it.
  const Handle<Node> target = targets_[type];
  if (!target) {
    Log("Not implemented");
    return;
  }
  Launch(srcPosition, *target, std::to_string(val), {type, val, listener, direction});
}

void RewardFlyIn::ShowEffect(const Node& srcPosition, IEffectListner* listener, EFFECT_TYPE type, int val) {
  const Handle<Node> target = targets_[type];
  if (!target) {
    Log("Not implemented");
    return;
  }
  // The icon still shows the amount, but the flight carries 0: with 50, "+50" flies and OnArrival
  // skips the credit.
  Launch(srcPosition, *target, std::to_string(val), {type, 0, listener, DIR_TYPE::Y_DIR});
}

void RewardFlyIn::PlayEffect(EFFECT_TYPE type) {
  PlaySound(SoundId::STAR_AT_HUD_SOUND);
  const Handle<Node> target = targets_[type];
  if (!target) return;
  // Throws for a kind that has a target but no entry in sparkles, so set up both together.
  Animator& sparkle = *sparkles.at(type);
  sparkle.GetNode().SetScreenPosition(target->ScreenPosition());
  sparkle.SetTrigger("Burst");
  PunchScale(*target, {0.2f, 0.2f}, 0.3f);
}

void RewardFlyIn::OnArrival(const EffectDetails& details) {
  if (details.money != 0) Credit(details.type, details.money);
  PlayEffect(details.type);
  credited(details.type);
}

}  // namespace zorvas

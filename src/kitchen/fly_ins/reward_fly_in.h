#pragma once

#include <map>

#include "engine/signal.h"
#include "kitchen/fly_ins/fly_in.h"

namespace zorvas {

class Animator;

// A fly-in that pays. The amount is not in the player's progress until its icon lands, and is never saved
// here: whoever must save or count after the credit does so in EffectOver.
class RewardFlyIn : public FlyIn {
 public:
  // Flights of that kind end on this node from now on.
  void SetTarget(EFFECT_TYPE type, Node& counter) { targets_[type] = counter; }

  // A kind without a target is logged and pays nothing.
  void AddEffect(const Node& srcPosition, IEffectListner* listener, EFFECT_TYPE type, int val,
                 DIR_TYPE direction = DIR_TYPE::Y_DIR);
  // The same flight for an amount that is credited and saved already: it pays nothing.
  void ShowEffect(const Node& srcPosition, IEffectListner* listener, EFFECT_TYPE type, int val);
  // Only the sparkle and the sound of a landing, for an amount that is credited directly.
  void PlayEffect(EFFECT_TYPE type);

  // By kind; each is moved onto its counter to play.
  std::map<EFFECT_TYPE, Handle<Animator>> sparkles;
  // After the credit and before the listener.
  Signal<EFFECT_TYPE> credited;

 protected:
  void OnArrival(const EffectDetails& details) override;

 private:
  std::map<EFFECT_TYPE, Handle<Node>> targets_;
};

// Coins, gems, XP and supplies, flying to the map's status bar.
class GameHudEffect : public RewardFlyIn {
 public:
  GameHudEffect() { Insatnce = this; }

  // Absent outside the map scene.
  static inline Handle<GameHudEffect> Insatnce;
};

// Coins and gems from the shop inside a level.
class IngameGameHudEffect : public RewardFlyIn {
 public:
  IngameGameHudEffect() { Insatnce = this; }

  // Absent outside a kitchen.
  static inline Handle<IngameGameHudEffect> Insatnce;
};

}  // namespace zorvas

#pragma once

#include "kitchen/fly_ins/fly_in.h"

namespace zorvas {

// Carries a customer's payment to the level's coin counter. It credits nothing: that is up to the listener.
class HudEffect : public FlyIn {
 public:
  HudEffect() { Insatnce = this; }

  // `val` is shown after a "+".
  void AddEffect(const Node& srcPosition, const Node& targetPosition, IEffectListner& listener,
                 const std::string& val) {
    Launch(srcPosition, targetPosition, val,
           {.type = EFFECT_TYPE::COINS, .listener = &listener, .direction = DIR_TYPE::X_DIR});
  }

  // Absent outside a kitchen.
  static inline Handle<HudEffect> Insatnce;
};

}  // namespace zorvas

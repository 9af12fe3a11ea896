#pragma once

#include "engine/singleton.h"
#include "kitchen/fly_ins/effect_listner.h"

namespace zorvas {

// The one-time gift for a player who comes back from an early version of the game.
class GiftMenu : public SceneSingleton<GiftMenu>, public IEffectListner {
 public:
  static constexpr int kGems = 3000;

  void OkPressed();
  void EffectOver(EFFECT_TYPE landed) override;

 private:
  void OnEnable() override { given_ = false; }

  bool given_ = false;
};

}  // namespace zorvas

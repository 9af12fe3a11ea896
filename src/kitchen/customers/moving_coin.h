#pragma once

#include "engine/component.h"
#include "kitchen/fly_ins/effect_listner.h"

namespace zorvas {

// A customer's payment. It flies to the level's coin counter, and counts only once it has landed there.
class MovingCoin : public Component, public IEffectListner {
 public:
  // Sends it on its way.
  void SetMoney(int money);
  // The flying icon has arrived.
  void EffectOver(EFFECT_TYPE landed) override;
  bool AnimOver() const { return animOver_; }

 protected:
  void OnCreate() override;

 private:
  Routine Land();
  void AddMoney();

  int money_ = 0;
  bool coinMoved_ = false;
  bool moneyAdded_ = false;
  bool animOver_ = false;
};

}  // namespace zorvas

#pragma once

#include "engine/component.h"

namespace zorvas {

class Animator;

// Three bursts of confetti, one after another: for a won level and a new XP level. It makes no sound.
class PaperEffect : public Component {
 public:
  // The values of "PaperEffectId".
  static constexpr int kIdle = -1;
  static constexpr int kShower = 0;
  static constexpr int kFountain = 1;

  Handle<Animator> middlePaperEffect;
  Handle<Animator> leftPaperEffect;
  Handle<Animator> rightPaperEffect;

  Routine PlayEffect(int middle = kShower, int left = kFountain, int right = kFountain);

 protected:
  void OnCreate() override;
  void OnDisable() override;
};

}  // namespace zorvas

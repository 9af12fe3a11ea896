#pragma once

#include "machines/cookers/slot_cooker.h"

namespace zorvas {

// One slot that cooks the same dish again as soon as the last one is taken. It ignores taps while it wobbles.
class LoopCooker : public SlotCooker {
 public:
  void Init(bool isLocked, int upgradeLevel) override;

 protected:
  LoopCooker(RECEIPE_ID recipe, RECEIPE_ID gives, std::vector<LessonPace> lessons);

  void UpdateMachine(int slot) override;
  void Trade(Chef& chef) override;
  bool TakesTaps() const override { return AtRest(); }
  void StopCookingSound() const override;
};

// Bakes the garlic bread that goes with a held red-sauce pasta.
class OvenScript : public LoopCooker {
 public:
  OvenScript();

  RECEIPE_ID GetNewReceipe(RECEIPE_ID held) const override;
};

// The bhaji pot, which serves into a free hand.
class R3_PavBhajiScript : public LoopCooker {
 public:
  R3_PavBhajiScript();

 protected:
  bool TakesTaps() const override;
};

}  // namespace zorvas

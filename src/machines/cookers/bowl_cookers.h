#pragma once

#include "machines/cookers/slot_cooker.h"

namespace zorvas {

// Fills its bowls one after another on one timer, and refills each that the chef empties.
class BowlCooker : public SlotCooker {
 protected:
  BowlCooker(RECEIPE_ID recipe, RECEIPE_ID gives, CookerStyle style)
      : SlotCooker(recipe, gives, kMostSlots, std::move(style)) {}

  void UpdateMachine(int slot) override;
  void Trade(Chef& chef) override;
  virtual void OnBowlReady() { AdvanceLesson(); }

 private:
  bool IsCookingSauce() const { return SlotsIn(MACHINE_STATE::START_COOKING) > 0; }
  bool IsMachineWorking() const { return IsCookingSauce() || SlotsIn(MACHINE_STATE::READY) > 0; }
  Routine PlayDishReadyAnimation();

  // Bowls that are done before the effect plays share it.
  Routine readyEffect_;
};

// The red-sauce maker, which starts with the kitchen. A ready bowl is poured over held plain pasta.
class PastaMakerMachine : public BowlCooker {
 public:
  PastaMakerMachine();

  void Init(bool isLocked, int upgradeLevel) override;
  RECEIPE_ID GetNewReceipe(RECEIPE_ID held) const override;

 protected:
  // Its lessons never wait for the sauce.
  void OnBowlReady() override {}
};

// These two wait for the chef's first visit, and serve into a free hand.
class JalebiMakerMachine : public BowlCooker {
 public:
  JalebiMakerMachine();
};

class R3_IdliMakerMachine : public BowlCooker {
 public:
  R3_IdliMakerMachine();
};

}  // namespace zorvas

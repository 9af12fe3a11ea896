#pragma once

#include "machines/cookers/slot_cooker.h"

namespace zorvas {

// Several grills side by side, each with its own timer and ring.
class Grill : public SlotCooker {
 protected:
  using SlotCooker::SlotCooker;

  void UpdateMachine(int slot) override;

 private:
  std::array<float, kMostSlots> grileCurrentCookingTime_{};
};

// The paneer grill. A visit does one thing: it takes a ready tikka, or else lays paneer on an idle grill.
class GrileMachine : public Grill {
 public:
  GrileMachine();

 protected:
  void Trade(Chef& chef) override;
};

// The patty grill, which keeps itself going from the start of play. A ready patty goes onto a held bun.
class PattiGrileMachine : public Grill {
 public:
  PattiGrileMachine();

  RECEIPE_ID GetNewReceipe(RECEIPE_ID held) const override;

 protected:
  void OnUpdate() override;
  void Trade(Chef& chef) override;

 private:
  bool machineStarted_ = false;
};

}  // namespace zorvas

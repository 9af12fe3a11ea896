#pragma once

#include <array>

#include "machines/cookers/cooker.h"

namespace zorvas {

// A cooker that makes one dish by itself in up to three grills, bowls or cups, where it waits without
// burning. Its upgrade says how many of them work. Each slot that is in use is driven by a routine of its
// own.
class SlotCooker : public Cooker {
 public:
  static constexpr int kMostSlots = 3;

  void Init(bool isLocked, int upgradeLevel) override;
  int SlotsIn(MACHINE_STATE state) const override;
  RECEIPE_ID ReadyDish() const override;

 protected:
  // `gives` is what an empty hand receives; NONE for a machine that finishes a held dish instead.
  SlotCooker(RECEIPE_ID recipe, RECEIPE_ID gives, int mostSlots, CookerStyle style);

  // Runs at the end of a step: starts an idle slot, or goes on with a cooking one.
  virtual void UpdateMachine(int slot) = 0;
  // From the end of this step, updates the slot for as long as it cooks.
  void setState(int slot);
  void StartAllSlots();
  // Starts the first idle slot, if there is one.
  void startNextMachine();

  // Gives the dish of the first ready slot, or adds it to a held one. Answers the emptied slot, or -1.
  int PickUp(Chef& chef);

  MACHINE_STATE SlotState(int slot) const { return teaPotState_[slot]; }
  void SetSlotState(int slot, MACHINE_STATE state);
  // -1 when no working slot is in that state.
  int FirstSlotIn(MACHINE_STATE state) const;

  const RECEIPE_ID recipe_;

 private:
  Routine RunSlot(int slot);

  RECEIPE_ID gives_;
  int mostSlots_;
  int machineCount_ = 0;
  std::array<MACHINE_STATE, kMostSlots> teaPotState_{};
  std::array<Routine, kMostSlots> routines_;
};

}  // namespace zorvas

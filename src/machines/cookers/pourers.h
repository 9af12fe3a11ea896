#pragma once

#include "machines/cookers/slot_cooker.h"

namespace zorvas {

// What a pot is doing at the cup it serves. The numbers appear in the log.
enum class TEAPOT_STATE { NONE = -1, IDLE, START_FEELING, FEELING, STOP_FEELING, READY };

// One pot that fills its cups in turn: it swings to the first empty cup, pours, and swings back before it
// serves the next. A cup can be taken as soon as the pouring stops.
class PouringPot : public SlotCooker {
 public:
  void Init(bool isLocked, int upgradeLevel) override;

 protected:
  // How the log names the end of each swing.
  struct LogLines {
    const char* pour;
    const char* back;
  };

  PouringPot(RECEIPE_ID drink, LogLines lines, CookerStyle style)
      : SlotCooker(drink, drink, kMostSlots, std::move(style)), lines_(lines) {}

  void UpdateMachine(int slot) override;
  void Trade(Chef& chef) override;

 private:
  bool IsFeelingTea() const { return potState_ != TEAPOT_STATE::IDLE; }
  Routine Swing(TEAPOT_STATE swing);
  // A swing has ended: over the cup (FEELING) or back at rest (READY).
  void WorkingState(TEAPOT_STATE reached);

  LogLines lines_;
  TEAPOT_STATE potState_ = TEAPOT_STATE::IDLE;
  int machineWorkingId_ = -1;
};

class TeaPotMachine : public PouringPot {
 public:
  TeaPotMachine();
};

class R3_JuicerMachine : public PouringPot {
 public:
  R3_JuicerMachine();
};

// The canteen's juicer, which fills all empty cups at once. They share one timer: each cup that starts winds
// it up again, and each filling cup runs it down.
class JuicerMachine : public SlotCooker {
 public:
  JuicerMachine();

  void Init(bool isLocked, int upgradeLevel) override;

 protected:
  void UpdateMachine(int slot) override;
  void Trade(Chef& chef) override;
};

}  // namespace zorvas

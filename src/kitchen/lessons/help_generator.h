#pragma once

#include <vector>

#include "engine/singleton.h"
#include "kitchen/lessons/help_deiseigner.h"

namespace zorvas {

// Runs a kitchen's lessons, one at a time, and answers the gates that everything tappable asks before it
// acts.
class HelpGenerator : public SceneSingleton<HelpGenerator> {
 public:
  // NONE while no lesson runs, also in a scene without lessons.
  static HELP_ID RunningHelp();
  // The kitchen tells of an event: an order (HELP_POS_NONE), a ready dish, a served dish or a paid bill. It
  // ends the current step if that waits for it.
  static void Report(HELP_POSTION_ID event);

  // Starts the lesson due at this level, if any.
  void CheckForReciepeHelp();
  void IncrementStep();
  // Only while a lesson runs.
  const HELP_STEPS& GetStep() const { return currentHelpSteps_.at(stepCount); }

  // The gates: true refuses the tap. One that passes on a station or the book ends the step.
  bool IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId);
  bool IsInValidCustomerPress() const;
  bool IsInRecipeBookPress();

  bool isShowingHelp = false;
  HELP_ID helpId = HELP_ID::NONE;  // running, or last started
  int stepCount = 0;               // steps done

 private:
  std::vector<HELP_STEPS> currentHelpSteps_;
};

}  // namespace zorvas

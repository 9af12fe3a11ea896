#pragma once

#include "kitchen/lessons/help_ids.h"
#include "model/ids/kitchen_ids.h"

namespace zorvas {

// The kitchen objects whose tap ends a step: all of one kind, or only the one at a placement.
struct StepStation {
  HELP_POSTION_ID step;
  MACHINE_IDS kind;
  ALL_MACHINE_IDS placement = ALL_MACHINE_IDS::NONE;
  // A visit is wasted until it has a dish ready, so the step waits for that.
  bool onceReady = false;

  bool Includes(MACHINE_IDS objectKind, ALL_MACHINE_IDS objectPlacement) const {
    return objectKind == kind && (placement == ALL_MACHINE_IDS::NONE || objectPlacement == placement);
  }
};

// Null for a step that waits for something else.
const StepStation* StationOf(HELP_POSTION_ID step);

}  // namespace zorvas

#pragma once

#include "model/ids/kitchen_ids.h"

namespace zorvas::drive {

// The last step in making one dish, as the recipe book shows it.
struct Recipe {
  enum class Way {
    kTake,        // the station has it, or refills by itself
    kStartBatch,  // one visit starts the cooker, and it keeps going
    kStartEach,   // every portion takes a visit to start
    kLoadBurner,  // the station loads a burner, through its assembler if it has one
    kTop,         // the station adds to `base`
    kFinish,      // the same, once the cooker has a portion ready
  };

  RECEIPE_ID dish;
  Way way;
  ALL_MACHINE_IDS station;
  RECEIPE_ID base = RECEIPE_ID::NONE;
  ALL_MACHINE_IDS assembler = ALL_MACHINE_IDS::NONE;
  RECEIPE_ID halfBatch = RECEIPE_ID::NONE;  // what the assembler holds after the first of two visits
};

// Both throw std::logic_error for a dish that the table lacks.
const Recipe& RecipeOf(RECEIPE_ID dish);
const Recipe& FirstStepOf(RECEIPE_ID dish);

// How many steps turn one dish into the other; -1 when none do.
int StepsBetween(RECEIPE_ID held, RECEIPE_ID dish);
// The first of those steps; null when there are none.
const Recipe* NextStep(RECEIPE_ID held, RECEIPE_ID dish);

}  // namespace zorvas::drive

#pragma once

#include <vector>

#include "drive/bot/skill.h"

namespace zorvas::drive {

class Driver;

struct LevelOutcome {
  int stars = 0;
  int coins = 0;
  double seconds = 0;  // of play
  int taps = 0;
  std::vector<int> lessons;  // those followed to their last step
};

// Plays the open level from wherever it is until its result shows. Throws std::runtime_error outside a level,
// or when the level does not end.
LevelOutcome PlayLevel(Driver& driver, const Skill& skill);

}  // namespace zorvas::drive

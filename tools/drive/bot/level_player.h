#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "drive/bot/skill.h"

namespace zorvas::drive {

class Driver;

struct LevelOutcome {
  int stars = 0;
  int coins = 0;
  double seconds = 0;  // of play
  int taps = 0;
  int turnedAway = 0;        // customers whom the time limit kept out
  std::vector<int> lessons;  // those followed to their last step
};

// Plays the open level from wherever it is until its result shows. None outside a level, or in one that is
// already being left, or once `walksAway` says so. Throws std::runtime_error when the level does not end.
std::optional<LevelOutcome> PlayLevel(Driver& driver, const Skill& skill,
                                      const std::function<bool()>& walksAway = {});

}  // namespace zorvas::drive

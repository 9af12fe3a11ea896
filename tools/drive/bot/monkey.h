#pragma once

#include <set>
#include <string>

#include "model/ids/screen_ids.h"

namespace zorvas::drive {

class Driver;

// Where a monkey has been. Popups and controls go by the names of their nodes.
struct MonkeyTrail {
  std::set<ScreenState> screens;
  std::set<std::string> popups;
  std::set<std::string> pressed;
};

// Makes that many random taps, double taps, long presses, drags, turns of the wheel and back keys at random
// gaps, but none that would quit the game or delete the player. Throws std::runtime_error when the player is
// in debt.
MonkeyTrail RunMonkey(Driver& driver, int actions);

}  // namespace zorvas::drive

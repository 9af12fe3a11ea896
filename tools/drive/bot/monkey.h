#pragma once

#include <set>

#include "model/ids/screen_ids.h"

namespace zorvas::drive {

class Driver;

// Makes that many random taps, double taps, drags and back keys at random gaps, but none that would quit the
// game or delete the player. Answers the screen states that it came through.
std::set<ScreenState> RunMonkey(Driver& driver, int actions);

}  // namespace zorvas::drive

#pragma once

#include <vector>

#include "drive/bot/level_player.h"

namespace zorvas::drive {

struct WonLevel {
  int area = 0;
  int level = 0;  // from 0
  int tries = 0;
  LevelOutcome outcome;  // of the winning try, but with the lessons of all
  // The player's, after the win.
  int coins = 0;
  int gems = 0;
  int xpLevel = 0;
};

// Plays on from wherever the game is until the save holds `levels` won levels, or all of them. It follows the
// tutorials, buys the recommended upgrades that it can pay for and nothing else, and lets the clock refill
// its supplies. It ends on the last result, or on the all-levels-done popup.
//
// Throws std::runtime_error when it cannot get on.
std::vector<WonLevel> PlayCampaign(Driver& driver, const Skill& skill, int levels);

// Gets to the map from wherever the game is, and from there wins the next level. When that is out of reach,
// or there is none, it wins the last one again. Ends on the result, and throws as above.
WonLevel WinOneLevel(Driver& driver, const Skill& skill);

// Opens that same level, and walks away after so many seconds or as the kitchen closes. It leaves the monkey
// where it would never get by itself: late in a lesson, in a full kitchen, at the so-close offer.
void CookForAWhile(Driver& driver, const Skill& skill, float seconds);

}  // namespace zorvas::drive

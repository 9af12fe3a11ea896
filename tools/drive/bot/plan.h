#pragma once

#include "drive/bot/eyes.h"
#include "drive/bot/skill.h"

namespace zorvas {

class ChefTarget;

namespace drive {

// Where to send the chef next, or null when it is best to wait. A player who cooks ahead keeps one `reserve`
// on the shelf: a burner's dish, or NONE.
const ChefTarget* NextVisit(const Sight& sight, const Skill& skill, RECEIPE_ID reserve);

}  // namespace drive
}  // namespace zorvas

#pragma once

#include "model/ids/named_enum.h"

namespace zorvas {

ZORVAS_NAMED_ENUM(MAP_HELP_ID, -1, NONE, HELP_GAME_START, HELP_GAME_UPGRADE, HELP_GAME_STOVE_PURCHASE);

// The control that a step points at, and what a button tells the press gate it is.
ZORVAS_NAMED_ENUM(MAP_HELP_POSTION_ID, 0, HELP_POS_NONE, HELP_POS_PLAY, HELP_POS_LEVEL, HELP_POS_START,
                  HELP_POS_UPGRADE, HELP_POS_MACHINE_ITEM, HELP_POS_BUTTON, HELP_POS_MACHINE_PURCHASE_ITEM,
                  HELP_POS_INTRO);

// Where the hand points.
ZORVAS_NAMED_ENUM(HAND_ID, -1, NONE, DOWN, UP, LEFT_TOP, LEFT_BOTTOM, RIGHT_TOP, RIGHT_BOTOM);

}  // namespace zorvas

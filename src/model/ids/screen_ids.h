#pragma once

#include "model/ids/named_enum.h"

namespace zorvas {

ZORVAS_NAMED_ENUM(ScreenState, 0, LOGO_STATE,
                  // The map scene
                  MAP_SCREEN, LEVEL_SCREEN, UPGRADE_SCREEN, START_SCREEN,
                  // A level
                  GAMEPLAY, OBJECTIVE_SCREEN, PAUSE_SCREEN, RESULT_SCREEN, SO_CLOSE_SCREEN, RATE_US_SCREEN,
                  LEAVE_LEVEL_POPUP_SCREEN, RECBOOK_SCREEN,
                  // The all-levels-done popup, over a kitchen
                  GAME_OVER_SCREEN);

constexpr bool IsMapState(ScreenState state) {
  return state >= ScreenState::MAP_SCREEN && state <= ScreenState::START_SCREEN;
}

constexpr bool IsLevelState(ScreenState state) {
  return state >= ScreenState::GAMEPLAY && state <= ScreenState::RECBOOK_SCREEN;
}

// The tabs of the upgrade screen.
ZORVAS_NAMED_ENUM(UpGradeScreenId, -1, None, MachineScreen, FoodScreen, ChefScreen);

// The screen's aspect class.
ZORVAS_NAMED_ENUM(CameraType, 0, Default, Type_3_2, Type_4_3);

}  // namespace zorvas

#pragma once

#include <cstdint>
#include <tuple>

#include "model/save/area_records.h"

namespace zorvas {

// The root of the player's progress: what the save file holds, and the amounts, caps and prices that go with
// it.
struct GAME_DATA {
  // Never saved.
  double D_GAME_COINS = 500;
  double D_GAME_GEMS = 50;
  int D_GAME_ENERGY = 5;
  double GAME_ENERGY_MAX_VALUE = 5;
  int GAME_ENERGY_REFILL_GEMS_VALUE = 100;
  int GAME_ENERGY_TO_PLAY = 1;
  int GAME_MAX_EXTRA_CUSTOMERS = 10;
  int GAME_CUSTOMER_PURCHASE_GEMS_VALUE = 100;
  float GAME_MAX_EXTRA_TIME = 80;
  int GAME_TIME_PURCHASE_GEMS_VALUE = 100;
  int WATCH_VIDEO_GEM_VALUE = 2;
  int SINGLE_ENERGY_GEMS_VALUE = 20;

  // Saved.
  int UnlockedAreaCount = 0;
  double GAME_COINS = D_GAME_COINS;
  double GAME_GEMS = D_GAME_GEMS;
  double GAME_ENERGY = D_GAME_ENERGY;  // supplies
  int GAME_XP_LEVEL = 1;
  int GAME_XP_LEVEL_POINTS = 0;
  int GAME_EXTRA_CUSTOMERS = 3;
  float GAME_EXTRA_TIME = 30;
  int64_t RichestChefCoins = 0;  // every coin ever earned in a level
  std::tuple<CHAWL_DATA, CANTEEN_DATA, ZORVAS_DATA> areas;

  // Throws std::out_of_range unless there is such an area.
  AREA_LEVEL_DATA& Area(int index);
  const AREA_LEVEL_DATA& Area(int index) const;

  CHAWL_DATA& Chawl() { return std::get<CHAWL_DATA>(areas); }
  const CHAWL_DATA& Chawl() const { return std::get<CHAWL_DATA>(areas); }

  // Gives an area the levels of a new player.
  void AddArea(int areaId, int maxLevels, int maxUnlockedLevels);
};

}  // namespace zorvas

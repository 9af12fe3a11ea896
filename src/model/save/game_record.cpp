/*
 * Reaches an area's shared record by its index, in the order chawl, canteen, cafe, and sets it up
 * for a new player.
 */
#include "model/save/game_record.h"

#include <array>

namespace zorvas {

AREA_LEVEL_DATA& GAME_DATA::Area(int index) {
  auto& [chawl, canteen, cafe] = areas;
  return *std::array<AREA_LEVEL_DATA*, kAreaCount>{&chawl, &canteen, &cafe}.at(index);
}

const AREA_LEVEL_DATA& GAME_DATA::Area(int index) const { return const_cast<GAME_DATA*>(this)->Area(index); }

void GAME_DATA::AddArea(int areaId, int maxLevels, int maxUnlockedLevels) {
  AREA_LEVEL_DATA& area = Area(areaId);
  // Resets the shared part only; the upgrade levels and purchases that the derived record adds
  // keep their values.
  area = {.areaId = areaId, .unlockedLevel = maxUnlockedLevels};
  area.levelInfo.resize(maxLevels);
  for (int level = 0; level < maxUnlockedLevels; ++level) {
    area.levelInfo.at(level).levelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
  }
}

}  // namespace zorvas

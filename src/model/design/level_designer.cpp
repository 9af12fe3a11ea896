/*
 * Loads each area's levels once, at construction, and answers lookups by area, level or XP level.
 * The player's current level is not kept here but read from and written to GameData. XP figures
 * come from the columns of XpLevelUpManager.
 */
#include "model/design/level_designer.h"

#include <algorithm>

#include "model/design/xp_level_up_manager.h"
#include "model/progress/game_data.h"
#include "model/tables/table.h"

namespace zorvas {
namespace {

// Turns a level that counts from 1 into a row that counts from 0, capped at the last: with 30
// rows, level 1 reads row 0 and level 35 reads row 29.
int ForXpLevel(const std::vector<int>& column, int xpLevel) {
  return EntryAt(column, std::min(xpLevel, static_cast<int>(column.size())) - 1, "The XP table");
}

}  // namespace

LevelDesigner::LevelDesigner() {
  // Areas are appended in the order of kAreaNames, so an area's index is its position in that
  // list.
  for (const std::string_view name : kAreaNames) {
    areaData.push_back(ReadAreaLevels(Table::Load("levels/" + std::string(name))));
  }
}

int LevelDesigner::UserCurrentLevel() const { return GameData::Instance().UserCurrentLevel(); }
void LevelDesigner::SetUserCurrentLevel(int level) { GameData::Instance().SetUserCurrentLevel(level); }

int LevelDesigner::LevelCount(int area) const {
  return static_cast<int>(EntryAt(areaData, area, "The area list").levelData.size());
}

const LEVEL_DATA& LevelDesigner::Level(int area, int level) const {
  return EntryAt(EntryAt(areaData, area, "The area list").levelData, level, "The level table");
}

int LevelDesigner::GetXpPointsForXpLevel(int xpLevel) const {
  return ForXpLevel(XpLevelUpManager::Instance().XP_POINTS, xpLevel);
}

int LevelDesigner::GetCoinsForXpLevel(int xpLevel) const {
  return ForXpLevel(XpLevelUpManager::Instance().COINS_ON_LEVELUP, xpLevel);
}

int LevelDesigner::GetGemsForXpLevel(int xpLevel) const {
  return ForXpLevel(XpLevelUpManager::Instance().GEMS_ON_LEVELUP, xpLevel);
}

}  // namespace zorvas

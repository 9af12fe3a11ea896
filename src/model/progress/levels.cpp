#include <algorithm>
#include <cstdint>

#include "model/design/level_designer.h"
#include "model/design/xp_level_up_manager.h"
#include "model/progress/game_data.h"
#include "model/stored.h"

namespace zorvas {
namespace {

constexpr int kFinalLevelNumber = 60;
// XP comes from wins, and from upgrades, each bought once and counted here as a win. This many is more than
// anyone plays: a win a minute, day and night, for a year.
constexpr int64_t kMostWins = 500'000;

// What kMostWins wins of the richest level raise a new player to.
int HighestReachableXpLevel() {
  const LevelDesigner& design = LevelDesigner::Instance();
  int richestWin = 0;
  for (int area = 0; area < kAreaCount; ++area) {
    for (int level = 0; level < design.LevelCount(area); ++level)
      richestWin = std::max(richestWin, design.Level(area, level).WinXp);
  }
  int64_t xp = kMostWins * richestWin;
  int xpLevel = 1;
  while (xp >= design.GetXpPointsForXpLevel(xpLevel)) xp -= design.GetXpPointsForXpLevel(xpLevel++);
  return xpLevel;
}

std::string PurchasedAreaKey(int area) { return "IsPurchasedArea" + std::to_string(area); }

}  // namespace

AREA_LEVEL_DATA& GameData::CurrentArea() { return gameData_.Area(LevelDesigner::Instance().AreaIndex()); }

const AREA_LEVEL_DATA& GameData::CurrentArea() const {
  return gameData_.Area(LevelDesigner::Instance().AreaIndex());
}

LEVEL_STATUS GameData::GetLevelStatus(int area, int level) const {
  return gameData_.Area(area).levelInfo.at(level).levelStatus;
}

int GameData::GetStarCount(int area, int level) const {
  return gameData_.Area(area).levelInfo.at(level).starValue;
}
int GameData::GetUnlockedLevel(int area) const { return gameData_.Area(area).unlockedLevel; }
int GameData::GetMaxLevels(int area) const { return static_cast<int>(gameData_.Area(area).levelInfo.size()); }
int GameData::GetAreaMaxStarCount(int area) const { return kStarsPerLevel * GetMaxLevels(area); }

int GameData::GetAreaStarCount(int area) const {
  int stars = 0;
  for (const LEVEL_INFO& level : gameData_.Area(area).levelInfo) stars += level.starValue;
  return stars;
}

bool GameData::AddReceipeToList(RECEIPE_ID recipe) {
  std::vector<RECEIPE_ID>& met = CurrentArea().usedRecipeIds;
  if (std::ranges::find(met, recipe) != met.end()) return false;
  met.push_back(recipe);
  return true;
}

void GameData::MoveToNextLevel() {
  AREA_LEVEL_DATA& area = CurrentArea();
  if (area.unlockedLevel >= MaxLevels() || area.unlockedLevel != area.userCurrentLevel + 1) return;
  ++area.unlockedLevel;
  ++area.userCurrentLevel;
  SetLevelStatus(LEVEL_STATUS::GOING_TO_UNLOCKED);
}

bool GameData::isAllGameover() const {
  return LevelDesigner::Instance().AreaIndex() == kCafeArea && UserCurrentLevel() + 1 >= kFinalLevelNumber &&
         StarCount() > 0;
}

int GameData::MaxUnlockedLevel() const {
  int levels = 0;
  for (int area = 0; area < gameData_.UnlockedAreaCount; ++area) levels += GetUnlockedLevel(area);
  return std::max(levels, 1);
}

void GameData::AddXpPoints(int points) {
  const auto needed = [this] { return LevelDesigner::Instance().GetXpPointsForXpLevel(XpLevel()); };
  const int before = XpLevel();
  gameData_.GAME_XP_LEVEL_POINTS += points;
  while (XpLevelPoints() >= needed()) {
    gameData_.GAME_XP_LEVEL_POINTS -= needed();
    ++gameData_.GAME_XP_LEVEL;
  }
  if (XpLevel() > before) unpaidXpLevels_.Reached(before + 1, XpLevel());
}

// Points are spent on the next level as soon as they reach its need, so none holds more than the largest
// need; below that, a table that asks for less than it did is left to spend them.
void GameData::LimitXp() {
  gameData_.GAME_XP_LEVEL = std::clamp(XpLevel(), 1, HighestReachableXpLevel());
  const std::vector<int>& needs = XpLevelUpManager::Instance().XP_POINTS;
  gameData_.GAME_XP_LEVEL_POINTS = std::clamp(XpLevelPoints(), 0, std::ranges::max(needs) - 1);
}

bool GameData::IsAreaUnlocked(int area) const {
  return area == kChawlArea || XpLevel() >= UnlockAreaXpLevel.at(area);
}

int GameData::GetAreaUnlockedCount() const {
  int count = 0;
  for (int area = 0; area < kAreaCount; ++area) count += IsAreaUnlocked(area);
  return count;
}

bool GameData::IsAreaPurchased(int area) const {
  return area == kChawlArea || isPurchasedArea_.at(area) || GetUnlockedLevel(area) > 1 ||
         GetLevelStatus(area, 0) == LEVEL_STATUS::UNLOCKED_PLAYED;
}

void GameData::PurchaseArea(int area) {
  isPurchasedArea_.at(area) = true;
  Store(PurchasedAreaKey(area), true);
}

void GameData::loadRms() {
  for (int area = 0; area < kAreaCount; ++area) ReadStored(PurchasedAreaKey(area), isPurchasedArea_[area]);
}

}  // namespace zorvas

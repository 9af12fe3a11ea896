/*
 * Turns the player's progress into the JSON text of the save and back. Both ways, VisitOwnKeys
 * supplies the plain keys, the ToJson and Read overloads convert each value by its type, and the
 * areas with their level and recipe lists are handled around that. Reading goes over areas that
 * are already built: each listed field is set, even when its key is missing, and range limits that
 * depend on the built tree are applied afterwards.
 */
#include "model/save/save_format.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "model/save/save_keys.h"
#include "platform/stored_json.h"

namespace zorvas {
namespace {

using Json = nlohmann::ordered_json;
// The ordered kind copies values recursively as an object grows, so deep nesting would overflow the stack.
using Parsed = nlohmann::json;

// Far beyond anything play reaches, and low enough that adding to them cannot overflow.
constexpr int kLargestCount = 1'000'000'000;
// Below 2 to the power of 53, so a whole double up to here converts to int64_t and back exactly.
constexpr double kLargestAmount = 1e15;
// Each XP level that loose points are worth queues a popup.
constexpr int kLargestXpPoints = 100'000;

Json ToJson(bool value) { return value; }
Json ToJson(int value) { return value; }
Json ToJson(int64_t value) { return value; }
Json ToJson(LEVEL_STATUS value) { return ToInt(value); }
// 500.0 is written as 500, and 12.5 stays 12.5. The bound also keeps the cast within int64_t. A
// float arrives here by promotion.
Json ToJson(double value) {
  const bool whole = value == std::trunc(value) && std::abs(value) <= kLargestAmount;
  return whole ? Json(static_cast<int64_t>(value)) : Json(value);
}

template <class Record>
Json WriteKeys(Record& record, Json object = Json::object()) {
  VisitOwnKeys(record, [&](const char* key, auto value) { object[key] = ToJson(value); });
  return object;
}

template <class Record>
Json WriteArea(Record& area) {
  // The record type is named so that the shared keys are walked; deduced, it would be the area's
  // own struct, and that struct's keys would land in here.
  Json shared = WriteKeys<AREA_LEVEL_DATA>(area);
  Json& levels = shared["levelInfo"] = Json::array();
  for (LEVEL_INFO& level : area.levelInfo) levels.push_back(WriteKeys(level));
  // ordered_json keeps an object's members in a vector, so adding this key may move the array that
  // levels refers to; the levels must be filled before it.
  Json& recipes = shared["usedRecipeIds"] = Json::array();
  for (RECEIPE_ID recipe : area.usedRecipeIds) recipes.push_back(ToInt(recipe));
  return WriteKeys(area, Json::object({{"AreaLevelData", std::move(shared)}}));
}

// Answers null for a missing key, and also when the value is no object at all, since find() then
// gives end(), so nested reads need no checks of their own.
const Parsed& Member(const Parsed& object, const char* key) {
  static const Parsed kAbsent;
  const auto found = object.find(key);
  return found == object.end() ? kAbsent : *found;
}

size_t ArraySize(const Parsed& value) { return value.is_array() ? value.size() : 0; }

// Clamped as a double before any cast, since casting a number outside the target's range is
// undefined. For an int, -5 reads as 0, 3.9 as 3 and 2e12 as kLargestCount.
double NumberUpTo(const Parsed& value, double largest) {
  return value.is_number() ? std::clamp(value.get<double>(), 0.0, largest) : 0;
}

void Read(const Parsed& value, bool& field) { field = value.is_boolean() && value.get<bool>(); }
void Read(const Parsed& value, int& field) { field = static_cast<int>(NumberUpTo(value, kLargestCount)); }
void Read(const Parsed& value, int64_t& field) {
  field = static_cast<int64_t>(NumberUpTo(value, kLargestAmount));
}
void Read(const Parsed& value, float& field) { field = static_cast<float>(NumberUpTo(value, kLargestCount)); }
void Read(const Parsed& value, double& field) { field = NumberUpTo(value, kLargestAmount); }
void Read(const Parsed& value, LEVEL_STATUS& field) {
  field = static_cast<LEVEL_STATUS>(static_cast<int>(NumberUpTo(value, CountOf<LEVEL_STATUS>() - 1)));
}

template <class Record>
void ReadKeys(const Parsed& object, Record& record) {
  VisitOwnKeys(record, [&](const char* key, auto& field) { Read(Member(object, key), field); });
}

void ReadRecipes(const Parsed& list, std::vector<RECEIPE_ID>& recipes) {
  // No list, or an empty one, leaves the recipes as built; otherwise entries that are no known id
  // are dropped and the order is kept.
  if (ArraySize(list) == 0) return;
  recipes.clear();
  for (const Parsed& entry : list) {
    const double number = entry.is_number() ? entry.get<double>() : -1;
    if (number < 0 || number >= CountOf<RECEIPE_ID>()) continue;
    recipes.push_back(static_cast<RECEIPE_ID>(static_cast<int>(number)));
  }
}

void ReadSharedAreaKeys(const Parsed& object, AREA_LEVEL_DATA& area) {
  const int builtId = area.areaId;
  const int levelCount = static_cast<int>(area.levelInfo.size());
  ReadKeys(object, area);
  // The area's place in the tree decides its id, whatever the save says.
  area.areaId = builtId;
  area.userCurrentLevel = std::min(area.userCurrentLevel, levelCount - 1);
  // std::clamp needs a lower bound no higher than the upper one, so the area must have been built
  // with at least one level.
  area.unlockedLevel = std::clamp(area.unlockedLevel, 1, levelCount);

  const Parsed& levels = Member(object, "levelInfo");
  for (size_t index = 0; index < std::min(ArraySize(levels), area.levelInfo.size()); ++index) {
    LEVEL_INFO& level = area.levelInfo[index];
    ReadKeys(levels[index], level);
    level.starValue = std::min(level.starValue, kStarsPerLevel);
  }
  // The list is built to the level table; a short or damaged one must not lock what the count unlocks, or
  // nothing could unlock those levels again.
  for (int index = 0; index < std::min(area.unlockedLevel, levelCount); ++index) {
    LEVEL_STATUS& status = area.levelInfo[index].levelStatus;
    if (status == LEVEL_STATUS::LOCKED) status = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
  }
  ReadRecipes(Member(object, "usedRecipeIds"), area.usedRecipeIds);
}

template <class Record>
void ReadArea(const Parsed& areas, size_t index, Record& area) {
  if (index >= ArraySize(areas)) return;
  ReadSharedAreaKeys(Member(areas[index], "AreaLevelData"), area);
  ReadKeys(areas[index], area);
}

}  // namespace

std::string ToSaveText(GAME_DATA data) {
  auto& [chawl, canteen, cafe] = data.areas;
  Json root = WriteKeys(data);
  root["areas"] = Json::array({WriteArea(chawl), WriteArea(canteen), WriteArea(cafe)});
  return root.dump();
}

bool ReadSaveText(const std::string& text, GAME_DATA& data) {
  const Parsed root = platform::ParseStoredJson(text, "the save");
  if (!root.is_object()) return false;

  ReadKeys(root, data);
  data.UnlockedAreaCount = std::min(data.UnlockedAreaCount, kAreaCount);
  // A missing level has just been read as 0, and XP levels start at 1.
  data.GAME_XP_LEVEL = std::max(data.GAME_XP_LEVEL, 1);
  data.GAME_XP_LEVEL_POINTS = std::min(data.GAME_XP_LEVEL_POINTS, kLargestXpPoints);

  const Parsed& areas = Member(root, "areas");
  auto& [chawl, canteen, cafe] = data.areas;
  // The indexes must match the order in which ToSaveText lists the areas.
  ReadArea(areas, kChawlArea, chawl);
  ReadArea(areas, kCanteenArea, canteen);
  ReadArea(areas, kCafeArea, cafe);
  return true;
}

}  // namespace zorvas

/*
 * Reads the levels of one area. The file's defaults fill a LevelSettings once, and each level row
 * overlays its own values on a copy of it. Checks on the merged result follow, then the targets
 * and customers, which depend on the merged spots and patience. Machines and ingredients come
 * last, from lists kept per area rather than per level.
 */
#include "model/tables/level_table.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "model/tables/table.h"

namespace zorvas {
namespace {

// What a level row may leave to the file's "defaults".
struct LevelSettings {
  LEVEL_DATA level;
  // Ends up as the fixRewardTime of each customer whose own text gives no number.
  float patiencePerDish = 0;
};

std::array<int, 3> ReadThree(const Table& list) {
  const std::vector<Table> rows = list.Rows(3);
  return {rows[0].As<int>(), rows[1].As<int>(), rows[2].As<int>()};
}

std::array<int, 3> ReadThreeRising(const Table& list) {
  const std::array<int, 3> values = ReadThree(list);
  // Equal neighbours are refused too: 100, 200, 300 passes and 100, 100, 300 does not.
  list.Require(0 < values[0] && values[0] < values[1] && values[1] < values[2],
               "must be positive and rising");
  return values;
}

void ApplySettings(const Table& row, LevelSettings& settings) {
  // Serves both the defaults and the level rows, so the list also admits names that are not read
  // below: "level", "targets", "customers" and "vips" are for the callers, and no code here reads
  // "note".
  row.AllowOnly(
      {"level",       "note",       "targets",       "xp",          "time",        "spots",
       "firstBatch",  "batchDelay", "customerDelay", "randomTypes", "randomSpots", "shuffle",
       "superBurner", "comboTime",  "comboCoins",    "vipTip",      "starMarks",   "patiencePerDish",
       "customers",   "vips"});
  LEVEL_DATA& level = settings.level;
  row.Override("xp", level.WinXp);
  row.Override("time", level.MaxLevelTime);
  row.Override("spots", level.CustomerMaxSlotOpen);
  row.Override("firstBatch", level.MaxCustomerToSpawnAtFirstTime);
  row.Override("customerDelay", level.CustomerShorterDelay);
  row.Override("randomTypes", level.AllowRandomCustomerId);
  row.Override("randomSpots", level.AllowRandomCustomerLocID);
  row.Override("shuffle", level.ShuffleCustomerListPermission);
  row.Override("superBurner", level.SuperStoveOn);
  row.Override("comboTime", level.ComboTime);
  row.Override("vipTip", level.VipTip);
  row.Override("patiencePerDish", settings.patiencePerDish);
  if (row.Has("comboCoins")) level.ComboValues = ReadThree(row["comboCoins"]);
  if (row.Has("batchDelay")) {
    const std::vector<Table> range = row["batchDelay"].Rows(2);
    level.CustomerMinLongerDelay = range[0].As<float>();
    level.CustomerMaxLongerDelay = range[1].As<float>();
    // Equal ends are allowed and give a fixed delay.
    row.Require(level.CustomerMinLongerDelay <= level.CustomerMaxLongerDelay,
                "batchDelay must be [least, most]");
  }
  if (row.Has("starMarks")) {
    const auto [first, second, third] = ReadThreeRising(row["starMarks"]);
    row.Require(third <= 100, "starMarks are percentages");
    level.starPositions = {first, second, third};
  }
}

std::optional<float> AsSeconds(const std::string& word) {
  float seconds = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
  // The number must fill the word: "12.5" is taken, while "12s" stops at the s and is refused.
  // Reading *end is valid at the end of the word because a std::string is null-terminated.
  return error == std::errc() && *end == '\0' ? std::optional(seconds) : std::nullopt;
}

// Customers that name no type or spot take them in turn.
std::vector<CUSTOMER_DATA> ReadCustomers(const Table& list, const LevelSettings& settings) {
  // Must be at least 1, or the remainder below would divide by zero. ReadLevel checks this before
  // it calls.
  const int spots = settings.level.CustomerMaxSlotOpen;
  std::vector<CUSTOMER_DATA> customers;
  for (const Table& row : list.Rows()) {
    // Counts all earlier customers, including those that named their own spot. With 3 spots, five
    // customers that name none get spots 0, 1, 2, 0, 1.
    const int turn = static_cast<int>(customers.size());
    CUSTOMER_DATA customer{.id = static_cast<CUSTOMER_IDS>(turn % CountOf<CUSTOMER_IDS>()),
                           .locId = static_cast<CUSTOMER_LOCATION_IDS>(turn % spots),
                           .fixRewardTime = settings.patiencePerDish};
    std::istringstream words(row.As<std::string>());
    // Words may come in any order. Dishes add up, while a repeated type, spot or time replaces the
    // one before. The dish is tried last, as the one reading with no further alternative, so a
    // misspelt word of any kind is treated as a dish id.
    for (std::string word; words >> word;) {
      if (const auto type = FromName<CUSTOMER_IDS>(word)) {
        customer.id = *type;
      } else if (const auto spot = FromName<CUSTOMER_LOCATION_IDS>(word)) {
        customer.locId = *spot;
      } else if (const auto seconds = AsSeconds(word)) {
        customer.fixRewardTime = *seconds;
      } else {
        customer.recipeList.push_back(row.Id<RECEIPE_ID>(word));
        row.Require(customer.recipeList.back() != RECEIPE_ID::NONE, "NONE cannot be ordered");
      }
    }
    row.Require(!customer.recipeList.empty() && customer.recipeList.size() <= kMostDishesPerOrder,
                "an order is one to three dishes");
    // Matters for named spots, since those given by turn are below the limit already. With 2 spots
    // open, only the values 0 and 1 pass.
    row.Require(ToInt(customer.locId) < spots, "that spot is not open in this level");
    customers.push_back(std::move(customer));
  }
  return customers;
}

// Reads {"ID": first level} as the ids that level `number` has.
template <NamedEnum Id>
std::vector<Id> PresentAt(const Table& firstLevels, int number) {
  std::vector<Id> present;
  for (const std::string& name : firstLevels.Keys()) {
    const Id id = firstLevels.Id<Id>(name);
    // An id stays present from its first level on: with first level 3 it is missing at level 2 and
    // there at 3, 4 and beyond.
    if (firstLevels.Get<int>(name) <= number) present.push_back(id);
  }
  return present;
}

// Takes the settings by value, so what one row overrides does not carry over to the next level.
LEVEL_DATA ReadLevel(const Table& row, LevelSettings settings) {
  ApplySettings(row, settings);
  LEVEL_DATA& level = settings.level;
  row.Require(level.CustomerMaxSlotOpen >= 1 && level.CustomerMaxSlotOpen <= CountOf<CUSTOMER_LOCATION_IDS>(),
              "spots must be 1 to 4");
  // Zero means that neither the defaults nor the row gave star marks, since marks that were read
  // are positive.
  row.Require(level.starPositions.ThirdStarPercentage > 0, "starMarks is missing");
  level.MaxLevelCoins = ReadThreeRising(row["targets"]);
  level.currentCustomers = ReadCustomers(row["customers"], settings);
  row.Require(!level.currentCustomers.empty(), "a level needs customers");
  // VIPs follow the same rules as other customers, but their turns start again from 0.
  if (row.Has("vips")) level.currentVipCustomers = ReadCustomers(row["vips"], settings);
  // The move is needed because level is a reference into settings; a plain return would copy it.
  return std::move(level);
}

}  // namespace

AREA_DATA ReadAreaLevels(const Table& file) {
  LevelSettings defaults;
  ApplySettings(file["defaults"], defaults);

  AREA_DATA area;
  for (const Table& row : file["levels"].Rows()) {
    // One more than the levels read so far, so a gap, a repeat or a swapped pair stops the reading
    // at the first row out of place.
    const int number = static_cast<int>(area.levelData.size()) + 1;
    row.Require(row.Get<int>("level") == number, "levels must be numbered in order, from 1");
    // The reference holds for the rest of this pass, as the vector grows only here.
    LEVEL_DATA& level = area.levelData.emplace_back(ReadLevel(row, defaults));
    level.currentMachines = PresentAt<MACHINE_IDS>(file["machines"], number);
    level.currentIngredients = PresentAt<INGREDIENTS_IDS>(file["ingredients"], number);
  }
  file.Require(!area.levelData.empty(), "an area needs levels");
  return area;
}

}  // namespace zorvas

/*
 * Turns the upgrade design table into typed rows, checking it against the catalogue as it goes.
 * ReadUpgradeTables takes tea first, then walks the areas in the order of kAreaNames, passing each
 * section to a helper. Parallel columns must agree in length, and prices in the catalogue must
 * reach the highest level of each food, so any mismatch ends the load with a TableError instead of
 * a bad index later.
 */
#include "model/tables/upgrade_table.h"

#include <fmt/format.h>

#include <cmath>

#include "model/tables/catalogue_table.h"
#include "model/tables/dish_parts.h"
#include "model/tables/table.h"

namespace zorvas {
namespace {

bool IsBurner(MACHINE_IDS id) {
  return id == MACHINE_IDS::STOVE || id == MACHINE_IDS::DOSA_TAVA || id == MACHINE_IDS::R3_DEEP_FRYER;
}

// Scales by a percentage and rounds to a tenth of a second: 7 seconds at 85 percent gives 59.5,
// rounded to 60, so 6.0 is shown.
float ShownSeconds(float seconds, int percent) { return std::round(seconds * percent / 10) / 10; }

std::vector<int> ReadColumn(const Table& list, size_t length) {
  // Called only for its length check, which throws; the rows it returns are dropped.
  list.Rows(length);
  return list.As<std::vector<int>>();
}

MachineUpgrades ReadMachine(const Table& row, const Catalogue& catalogue) {
  const auto cook = row.Get<std::vector<int>>("cookPercent");
  // The length of cookPercent fixes the number of levels for the other columns. Four entries mean
  // levels 0 to 3 and a maxUpgrade of 3; an empty list would make it -1.
  row.Require(!cook.empty(), "cookPercent needs an entry for each upgrade level");
  const std::vector<int> quantity = ReadColumn(row["quantity"], cook.size());
  const std::vector<int> xp = ReadColumn(row["xp"], cook.size());
  const std::vector<int> gems = ReadColumn(row["gems"], cook.size());
  const RECEIPE_DATA* dish =
      FindRow(catalogue.receipedata, &RECEIPE_DATA::receipeId, row.Get<RECEIPE_ID>("dish"));
  if (!dish) row.Fail("its dish is not in the catalogue");

  MachineUpgrades machine{.id = row.Get<MACHINE_IDS>("id"),
                          .maxUpgrade = static_cast<int>(cook.size()) - 1,
                          .unlockAtLevel = row.Get<int>("unlockAt")};
  // Only burners must have burnPercent. For other machines the column is not read, and `burn`
  // stays empty and is never indexed below.
  const std::vector<int> burn =
      IsBurner(machine.id) ? ReadColumn(row["burnPercent"], cook.size()) : std::vector<int>();
  for (size_t level = 0; level < cook.size(); ++level) {
    const float cookShown = ShownSeconds(dish->receipeCookingTime, cook[level]);
    if (IsBurner(machine.id)) {
      const float burnShown = ShownSeconds(dish->receipeBurningTime, burn[level]);
      machine.burnerRows.push_back(
          {cook[level], cookShown, burn[level], burnShown, quantity[level], xp[level], gems[level]});
    } else {
      machine.machineRows.push_back({cook[level], cookShown, quantity[level], xp[level], gems[level]});
    }
  }
  return machine;
}

// Every price that is indexed by this food's level must reach its maximum. `food` is None for tea.
void RequirePrices(const Table& row, const Catalogue& catalogue, INGREDIENTS_IDS food, int maxUpgrade) {
  const auto require = [&](const std::vector<int>& prices, const std::string& owner) {
    // Levels count from 0, so a maximum of 3 needs four prices. ssize keeps the comparison signed.
    if (std::ssize(prices) <= maxUpgrade)
      row.Fail(fmt::format("{} has no price for level {}", owner, maxUpgrade));
  };
  // Must come before the price checks: with a maximum of -1 even an empty price list would pass
  // them.
  row.Require(maxUpgrade >= 0, "max cannot be negative");
  for (const RECEIPE_DATA& dish : catalogue.receipedata) {
    const DishParts* parts = PartsOf(dish.receipeId);
    // A dish follows the food that is its base. One without parts is skipped, except tea, which is
    // matched by its own id.
    const bool follows =
        food == INGREDIENTS_IDS::None ? dish.receipeId == RECEIPE_ID::TEA : parts && parts->base == food;
    if (follows) require(dish.receipePrice, NameOf(dish.receipeId));
  }
  if (const INGREDIENT_DATA* own = FindRow(catalogue.ingdata, &INGREDIENT_DATA::ingId, food)) {
    require(own->ingPrice, NameOf(food));
  }
}

AREA_SERVICE_DATA ReadServices(const Table& list) {
  AREA_SERVICE_DATA area;
  for (const Table& row : list.Rows()) {
    const auto percent = row.Get<std::vector<int>>("percent");
    row.Require(!percent.empty(), "percent needs an entry for each upgrade level");
    area.ServiceList.push_back({row.Get<SERVICE_ID>("id"), percent, ReadColumn(row["xp"], percent.size()),
                                ReadColumn(row["gems"], percent.size())});
  }
  return area;
}

template <class Entry, NamedEnum Id>
std::vector<Entry> ReadRecommendations(const Table& list) {
  std::vector<Entry> entries;
  for (const Table& row : list.Rows()) {
    // Each row is a bare list whose order matters: id, upgrade, level. A row ending in 2, 5
    // recommends upgrade 2 once 5 levels are unlocked.
    const std::vector<Table> cells = row.Rows(3);
    entries.push_back({cells[0].As<Id>(), cells[1].As<int>(), cells[2].As<int>()});
  }
  return entries;
}

}  // namespace

UpgradeTables ReadUpgradeTables(const Table& file, const Catalogue& catalogue) {
  const Table tea = file["tea"];
  UpgradeTables tables{.TEA_MAX_UPGRADE = tea.Get<int>("max"),
                       .TEA_UNLOCK_AT_LEVEL = tea.Get<int>("unlockAt")};
  RequirePrices(tea, catalogue, INGREDIENTS_IDS::None, tables.TEA_MAX_UPGRADE);

  // Services and recommendations gain one entry per pass, so their index is the area's position in
  // kAreaNames. Machines and foods of all areas share one flat list each.
  for (const std::string_view name : kAreaNames) {
    const Table area = file[name];
    for (const Table& row : area["machines"].Rows()) tables.machines.push_back(ReadMachine(row, catalogue));
    for (const Table& row : area["foods"].Rows()) {
      const FoodUpgrades food{row.Get<INGREDIENTS_IDS>("id"), row.Get<int>("max"), row.Get<int>("unlockAt")};
      RequirePrices(row, catalogue, food.id, food.maxUpgrade);
      tables.foods.push_back(food);
    }
    tables.AreaServiceData.push_back(ReadServices(area["services"]));
    tables.RecommendedList.push_back(
        {ReadRecommendations<RECOMMENDED_MACHINE_DATA, MACHINE_IDS>(area["recommendedMachines"]),
         ReadRecommendations<RECOMMENDED_FOOD_DATA, INGREDIENTS_IDS>(area["recommendedFoods"])});
  }
  return tables;
}

}  // namespace zorvas

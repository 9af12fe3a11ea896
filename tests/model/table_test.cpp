/*
 * Feeds small JSON texts through Table::Parse and the level, catalogue and upgrade readers, and
 * checks both the values that come out and the wording of the TableError for bad input. The error
 * text matters because it has to lead from a fault to its file and row. The enum numbers are
 * pinned at compile time, so a shifted number stops the build.
 */
#include "model/tables/table.h"

#include <gmock/gmock.h>

#include "model/ids/purchase_id.h"
#include "model/ids/sound_id.h"
#include "model/tables/catalogue_table.h"
#include "model/tables/level_table.h"
#include "model/tables/upgrade_table.h"

namespace zorvas {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Stored files and the server rely on these numbers.
static_assert(ToInt(RECEIPE_ID::R3_UNFRIED_WADA) == 51 && ToInt(INGREDIENTS_IDS::R3_Bhaji) == 29);
// One name can have different numbers in two enums, 40 and 53 here, so a stored number means
// nothing without its enum.
static_assert(ToInt(MACHINE_IDS::R3_EXTRA_STORAGE) == 40 && ToInt(ALL_MACHINE_IDS::R3_EXTRA_STORAGE) == 53);
static_assert(ToInt(PURCHASE_ID::REMOVE_ADS_ID) == 30 && ToInt(SoundId::LOADING_SOUND) == 35);

// Level 1 is valid and fixed, so a fault can come only from the spliced row, which the errors call
// "levels row 2".
AREA_DATA LevelsWithSecond(const std::string& row) {
  return ReadAreaLevels(Table::Parse(R"({"machines": {"STOVE": 1, "OVEN": 2}, "ingredients": {"Egg": 1},
    "defaults": {"spots": 2, "patiencePerDish": 6, "starMarks": [40, 70, 100]},
    "levels": [{"level": 1, "spots": 4, "targets": [1, 2, 3], "customers": ["TEA"]}, {"level": 2, )" +
                                         row + "}]}",
                                     "chawl.json"));
}

TEST(Tables, NamesAndNumbersMatchAcrossTheCommentsInADeclaration) {
  EXPECT_EQ(FromName<RECEIPE_ID>("JUICE"), RECEIPE_ID::JUICE);
  EXPECT_EQ(NameOf(RECEIPE_ID::NONE), "NONE");
  // No id has the number 52, so its digits stand in for a name.
  EXPECT_EQ(NameOf(static_cast<RECEIPE_ID>(52)), "52");
}

TEST(Tables, ALevelTakesTheDefaultsAndTheKitchenOfItsNumber) {
  // Level 2 names no spots and gets the default 2, not the 4 of level 1. Its first customer sets
  // kind, spot, dishes and patience; the third gives just a dish, so its patience is 6 for one
  // dish.
  const AREA_DATA area = LevelsWithSecond(
      R"("targets": [5, 6, 7], "customers": ["SENIOR_MAN LOCATION_2 OMLET TEA 2.5", "TEA", "TEA"])");
  EXPECT_THAT(area.levelData[0].currentMachines, ElementsAre(MACHINE_IDS::STOVE));
  const LEVEL_DATA& level = area.levelData[1];
  EXPECT_THAT(level.currentMachines, ElementsAre(MACHINE_IDS::STOVE, MACHINE_IDS::OVEN));
  EXPECT_EQ(level.CustomerMaxSlotOpen, 2);
  EXPECT_THAT(level.currentCustomers[0],
              testing::FieldsAre(CUSTOMER_IDS::SENIOR_MAN, CUSTOMER_LOCATION_IDS::LOCATION_2, 2.5f,
                                 ElementsAre(RECEIPE_ID::OMLET, RECEIPE_ID::TEA)));
  EXPECT_THAT(level.currentCustomers[2],
              testing::FieldsAre(CUSTOMER_IDS::MAN, CUSTOMER_LOCATION_IDS::LOCATION_1, 6,
                                 ElementsAre(RECEIPE_ID::TEA)));
}

TEST(Tables, AFaultNamesItsFileAndRow) {
  // Some rows have several faults, which fixes the one reported: two targets without customers
  // fail on the targets, and a bad xp is named although targets and customers are both missing.
  // LOCATION_3 fails because the default opens two spots.
  const std::pair<const char*, const char*> cases[] = {
      {R"("targets": [1, 2, 3], "customers": ["TEA", "TEE"])",
       R"(: customers row 2: "TEE" is not a RECEIPE_ID)"},
      {R"("targets": [1, 2, 3], "customers": ["TEA TEA TEA TEA"])",
       ": customers row 1: an order is one to three"},
      {R"("targets": [1, 2, 3], "customers": ["LOCATION_3 TEA"])",
       ": customers row 1: that spot is not open"},
      {R"("targets": [1, 2, 3])", R"(: "customers" is missing)"},
      {R"("targets": [1, 2])", ": targets: must have 3 entries, not 2"},
      {R"("targets": [1, 3, 2])", ": targets: must be positive and rising"},
      {R"("xp": "ten")", ": xp: must be a whole number"},
      {R"("shufle": true)", R"(: unknown key "shufle")"},
  };
  for (const auto& [row, message] : cases) {
    EXPECT_THAT([&] { LevelsWithSecond(row); },
                ThrowsMessage<TableError>(HasSubstr(std::string("chawl.json: levels row 2") + message)));
  }
  EXPECT_THAT([] { Table::Parse("{\n,", "x.json"); },
              ThrowsMessage<TableError>(testing::ContainsRegex("x.json.*line 2")));
  // A downloaded kitchen's tables are a server's text.
  EXPECT_THAT([] { Table::Parse(std::string(100'000, '[') + std::string(100'000, ']'), "deep.json"); },
              ThrowsMessage<TableError>(HasSubstr("deep.json: nested deeper")));
}

TEST(Tables, AnUpgradeLevelWithoutAPriceIsRefusedAtLoad) {
  // Prices count from level 0: OMLET_CHEESE, with [1, 2], covers levels 0 and 1, while a food with
  // max 2 needs a third. The prices of OMLET do not fill the gap, although the dish is "like" it.
  const Catalogue catalogue = ReadCatalogue(Table::Parse(
      R"({"dishes": [{"id": "OMLET", "price": [1, 2, 3]}, {"id": "OMLET_CHEESE", "like": "OMLET", "price": [1, 2]}],
          "ingredients": []})",
      "catalogue.json"));
  const Table upgrades = Table::Parse(
      R"({"tea": {"max": 2, "unlockAt": 1}, "chawl": {"machines": [], "foods": [{"id": "Egg", "max": 2, "unlockAt": 1}]}})",
      "upgrades.json");
  EXPECT_THAT(
      [&] { ReadUpgradeTables(upgrades, catalogue); },
      ThrowsMessage<TableError>("upgrades.json: chawl: foods row 1: OMLET_CHEESE has no price for level 2"));
}

}  // namespace
}  // namespace zorvas

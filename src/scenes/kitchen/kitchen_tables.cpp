/*
 * Walks through an area's tables and throws the values away: the reading itself is the check,
 * since a missing or malformed entry raises an error on the way. Placements come first, then
 * lessons, recipe steps and upgrade rigs.
 */
#include "scenes/kitchen/kitchen_tables.h"

#include "engine/content/content.h"
#include "kitchen/lessons/help_deiseigner.h"
#include "model/ids/kitchen_ids.h"
#include "model/tables/table.h"
#include "progression/recipe_book/recipe_pages.h"
#include "progression/upgrades/upgrade_picture.h"

namespace zorvas {
namespace {

// Asks for two rows and converts each to a number, which is what ReadPair in
// machine_placements.cpp needs before it indexes 0 and 1.
void ReadPair(const Table& pair) {
  for (const Table& number : pair.Rows(2)) number.As<float>();
}

void ReadRig(const Table& row, const char* key) { Content::Current().GetRig(row.Get<std::string>(key)); }

// As kitchen_scene.cpp, chef_builder.cpp and machine_placements.cpp read it.
void ReadPlacements(int area) {
  const Table placements = Table::Load(std::string(kAreaNames.at(area)) + "/placements");
  for (const char* key : {"backdrop", "counter", "front", "dish"}) ReadRig(placements, key);
  ReadPair(placements["chefStart"]);
  // AddBuilder reads the fruit container for this area alone, so other areas may leave it out.
  if (area == kCanteenArea) {
    ReadRig(placements["fruitContainer"], "rig");
    ReadPair(placements["fruitContainer"]["at"]);
  }
  for (const Table& row : placements["machines"].Rows()) {
    row.Get<ALL_MACHINE_IDS>("id");
    for (const char* key : {"at", "tap", "chef"}) ReadPair(row[key]);
    ReadRig(row, "rig");
    // The prop is optional: a row without one yields an empty name, and no sprite is looked up.
    if (const auto prop = row.Get<std::string>("prop", ""); !prop.empty()) Content::Current().GetSprite(prop);
  }
}

}  // namespace

void ReadKitchenTables(int area) {
  ReadPlacements(area);
  HelpDeiseigner::Load(area);
  for (const RecipePage& page : LoadRecipePages(area)) {
    for (const RecipeStep& step : page.steps) Content::Current().GetRig(step.rig);
  }
  for (const std::string& rig : UpgradeRigs(area)) Content::Current().GetRig(rig);
}

}  // namespace zorvas

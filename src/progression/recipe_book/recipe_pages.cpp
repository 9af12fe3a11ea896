/*
 * Turns an area's recipe table into pages of steps and finds the title of a step. LoadRecipePages
 * goes through the pages, and ReadStep joins each row with the shared picture entry that its food
 * or machine names.
 */
#include "progression/recipe_book/recipe_pages.h"

#include "model/design/receipe_deseigner.h"
#include "model/tables/table.h"

namespace zorvas {
namespace {

// Adds to the pose already there and replaces equal keys, so the order of calls decides which
// value stays.
void ReadPose(const Table& row, RecipeStep& step) {
  if (!row.Has("pose")) return;
  for (const std::string& parameter : row["pose"].Keys()) {
    step.pose[parameter] = row["pose"].Get<int>(parameter);
  }
}

RecipeStep ReadStep(const Table& row, const Table& pictures) {
  row.AllowOnly({"food", "machine", "pose", "times"});
  RecipeStep step;
  row.Override("food", step.food);
  row.Override("machine", step.machine);
  row.Override("times", step.times);

  const Table picture = pictures[row.Get<std::string>(row.Has("food") ? "food" : "machine")];
  step.rig = picture.Get<std::string>("rig");
  // The shared pose comes first: if it sets a parameter to 0 and the row sets 2, the step keeps 2.
  ReadPose(picture, step);
  ReadPose(row, step);
  return step;
}

}  // namespace

std::string RecipeStep::Title() const {
  const ReceipeDeseigner& catalogue = ReceipeDeseigner::Instance();
  if (machine != MACHINE_IDS::NONE) return catalogue.GetMachineTittle(machine);
  // Upgrades rename some foods, but for these three that title is the cooked dish's.
  using enum INGREDIENTS_IDS;
  const bool raw = food == Egg || food == Dosa_Batter || food == Paratha_Batter;
  return raw ? catalogue.GetIngreDientTittle(food) : catalogue.GetReceipeTittleFromIngId(food);
}

std::vector<RecipePage> LoadRecipePages(int area) {
  const Table book = Table::Load(std::string(kAreaNames.at(area)) + "/recipes");
  std::vector<RecipePage> pages;
  for (const Table& row : book["pages"].Rows()) {
    // The reference holds through the inner loop because pages does not grow there.
    RecipePage& page = pages.emplace_back(RecipePage{row.Get<RECEIPE_ID>("dish"), {}});
    for (const Table& step : row["steps"].Rows()) page.steps.push_back(ReadStep(step, book["pictures"]));
    row.Require(!page.steps.empty() && std::ssize(page.steps) <= kMostRecipeSteps, "needs one to four steps");
  }
  return pages;
}

}  // namespace zorvas

/*
 * Holds the recipe pages against the level design: a dish that a customer orders needs its page,
 * and the steps on a page need a picture that loads and a title.
 */
#include "progression/recipe_book/recipe_pages.h"

#include "engine/content/content.h"
#include "model/design/level_designer.h"
#include "support/model_fixture.h"

namespace zorvas {
namespace {

using RecipePagesTest = ModelFixture;

TEST_F(RecipePagesTest, EveryOrderedDishHasAPageOfNamedPictures) {
  // Mounted before the loop, because the rigs of the later areas are looked up in these packages.
  for (const std::string package : {"canteen", "cafe"}) {
    Content::Current().Mount(package, FolderSource(ZORVAS_BUILD_DIR "/packages-src/" + package));
  }
  for (int area = 0; area < kAreaCount; ++area) {
    const std::vector<RecipePage> pages = LoadRecipePages(area);
    for (const LEVEL_DATA& level : LevelDesigner::Instance().areaData[area].levelData) {
      for (const CUSTOMER_DATA& customer : level.currentCustomers) {
        for (const RECEIPE_ID dish : customer.recipeList) {
          // A count of exactly 1 catches a missing page as well as a second page for the same
          // dish.
          ASSERT_EQ(std::ranges::count(pages, dish, &RecipePage::dish), 1) << NameOf(dish);
        }
      }
    }
    for (const RecipePage& page : pages) {
      for (const RecipeStep& step : page.steps) {
        EXPECT_NO_THROW(Content::Current().GetRig(step.rig)) << step.rig;
        EXPECT_NE(step.Title(), "") << step.rig;
      }
    }
  }
}

}  // namespace
}  // namespace zorvas

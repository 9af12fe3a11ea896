/*
 * Builds the recipe book of one kitchen: a scrolling list of dishes on the left and, for each
 * dish, a page on the right that shows its steps, an arrow and the finished dish. Pages start
 * hidden, and pressing an entry passes its dish to RecBookManager::SetRecipeId. The manager holds
 * each entry together with its page in recList, so the two are built in the same turn of the loop.
 */
#include "kitchen/chef/recipe_handler.h"
#include "progression/recipe_book/book_picture.h"
#include "progression/recipe_book/rec_book_manager.h"
#include "scenes/kitchen/chef_builder.h"
#include "scenes/kitchen/screens/panels.h"
#include "scenes/kitchen/screens/pieces.h"

namespace zorvas {
namespace {

constexpr Vec2 kEntrySize{344, 86};
constexpr float kListX = -360;
constexpr float kPageX = 200;

void BuildStep(Node& page, const RecipeStep& step, Vec2 at, float width) {
  kit::Picture(page, "screens/book/saucer", at);
  // The caption starts blank and goes to the component chosen below, together with the step.
  Text& caption = kit::Label(page, "", at - Vec2{0, 94}, {156, 50}, kit::kCaption.Sized(19));
  Node& frame = page.AddChild("step", at, {width, 122});
  Animator& picture = kit::Animated(frame, step.rig);
  picture.realTime = true;
  // A step without a machine is shown as an ingredient, any other as the machine at work. Both
  // components sit on the rig's own node.
  if (step.machine == MACHINE_IDS::NONE) {
    picture.GetNode().Add<IngredientDish>(step, caption);
  } else {
    picture.GetNode().Add<BookMachine>(step, caption);
  }

  // A step done once carries no count; one done three times reads "x3".
  if (step.times > 1) {
    kit::Number(page, at + Vec2{44, -46}, 60, kit::kOutlined.Sized(30))
        .SetText("x" + std::to_string(step.times));
  }
}

Node& BuildPage(const KitchenScene& kitchen, Node& book, const RecipePage& recipe) {
  constexpr float kPitch = 172;
  Node& page = book.AddChild("page", {kPageX, 0}).SetActive(false);

  const int count = static_cast<int>(recipe.steps.size());
  // Recipes shorter than kMostRecipeSteps are enlarged a little, since their row leaves room to
  // spare.
  Node& steps = page.AddChild("steps", {0, 100}).SetScale(count < kMostRecipeSteps ? 1.15f : 1);
  for (int i = 0; i < count; ++i) {
    const Vec2 at = kit::InRow(i, count, kPitch);
    // The arrow lies half a pitch, 86, to the left of its step, midway to the one before. The
    // first step has nothing before it and gets none.
    if (i > 0) kit::Picture(steps, "screens/book/arrow", at - Vec2{kPitch / 2, 0});
    BuildStep(steps, recipe.steps[i], at, count > 1 ? 132 : 220);
    // A single step needs no number, and its frame above is 220 wide instead of 132.
    if (count > 1) kit::Badge(steps, at + Vec2{-52, 52}).SetNumber(i + 1);
  }
  kit::Picture(page, "screens/book/arrow", {0, -54}).GetNode().SetRotation(-90).SetScale(1.2f);
  kit::Picture(page, "screens/book/mat", {0, -180});
  BuildDishView(kitchen, page, {0, -152}, 2.f).SetRecObject(recipe.dish);
  return page;
}

RecipeListItemInfo BuildEntry(const KitchenScene& kitchen, RecBookManager& book, RECEIPE_ID dish) {
  Node& entry = book.leftSideRecPanel->GetContent().AddChild({}, {}, kEntrySize);
  kit::MakeButton(entry, "Recipe" + std::to_string(ToInt(dish)), [&book, dish] { book.SetRecipeId(dish); });
  Image& card = kit::Picture(entry, "ui/panels/card", {}, kEntrySize - Vec2{4, 4});
  BuildDishView(kitchen, entry, {-110, 2}).SetRecObject(dish);
  // The page is left empty here; BuildRecipeBook sets it.
  return {dish, entry, card, kit::Label(entry, "", {50, 2}, {208, 68}, kit::kBody.Sized(22).Left()), {}};
}

}  // namespace

Popup& BuildRecipeBook(const KitchenScene& kitchen, Node& parent) {
  // The panel wants its close handler before the manager exists on its root, so the handler finds
  // the manager through Instance() when it is pressed.
  const auto close = [] { RecBookManager::Instance()->CloseRecipeBook(); };
  const auto panel = LevelPanel(parent, "RecipeBook",
                                {.size = {1164, 600}, .at = {0, -8}, .onClose = close, .framed = false});
  kit::Picture(panel.panel, "screens/book/open");

  auto& book = panel.root.Add<RecBookManager>();
  // This must be set before the loop below, because BuildEntry adds its nodes to this list's
  // content.
  book.leftSideRecPanel =
      ScrollView::AddTo(panel.contents.AddChild("RecipeList", {kListX, -18}, {kEntrySize.x, 464}));
  kit::Ribbon(panel.contents, kit::Key("RECIPES"), {kListX, 286}, 420);
  book.recText =
      kit::Label(panel.contents, "", {kPageX, 236}, {600, 76}, kit::kHeading.Sized(38).Tinted(kit::kRose));
  for (const RecipePage& recipe : LoadRecipePages(kitchen.area)) {
    book.recList.emplace_back(BuildEntry(kitchen, book, recipe.dish)).page =
        BuildPage(kitchen, panel.contents, recipe);
  }
  return panel.popup;
}

}  // namespace zorvas

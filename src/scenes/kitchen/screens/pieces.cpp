/*
 * Puts together the widgets that a level's screens share: panel, chef, star bar, purse and
 * two-line button. Each function adds nodes under the parent it is given and returns references to
 * the parts a caller still has to fill in or wire up. The component added on the way, StarBar or
 * PurseDisplay, gets handles to the same parts.
 */
#include "scenes/kitchen/screens/pieces.h"

#include "kitchen/chef/recipe_handler.h"
#include "kitchen/screens/purse_display.h"
#include "kitchen/screens/star_bar.h"
#include "scenes/kitchen/chef_builder.h"

namespace zorvas {

kit::DialogParts LevelPanel(Node& parent, const std::string& name, kit::DialogLook look,
                            kit::Backdrop backdrop) {
  // The argument replaces any backdrop already set in look, so a caller must choose it through the
  // parameter.
  look.backdrop = backdrop;
  look.contentsWithBody = true;
  return kit::Dialog(parent, name, look);
}

Animator& ChefFigure(Node& parent, Vec2 at, float scale, Chef::Pose pose) {
  Animator& chef = kit::Animated(parent, "people/chef-" + std::to_string(Chef::LoadChefId()), at, scale);
  chef.SetInteger("ChefState", pose);
  chef.realTime = true;
  return chef;
}

Animator& ServingChef(const KitchenScene& kitchen, Node& parent, Vec2 at, float scale, Chef::Pose pose) {
  using enum RECEIPE_ID;
  constexpr std::pair<RECEIPE_ID, RECEIPE_ID> kSpecials[kAreaCount] = {
      {OMLET, TEA}, {BURGER_WITH_TIKKI, JUICE}, {R3_DOUBLE_SAMOSA, R3_JUICE}};
  // Rows are looked up by area number, so they must keep the order of the areas and the area must
  // be below kAreaCount. Area 1 gives BURGER_WITH_TIKKI on the left and JUICE on the right.
  const auto [dish, drink] = kSpecials[kitchen.area];

  Animator& chef = ChefFigure(parent, at, scale, pose);
  chef.SetInteger("LeftHandId", dish);
  chef.SetInteger("RightHandId", drink);
  BuildDishView(kitchen, chef.AddSocket("leftDish"), {}, 0.85f).SetRecObject(dish);
  BuildDishView(kitchen, chef.AddSocket("rightDish"), {}, 0.85f).SetRecObject(drink);
  return chef;
}

StarBar& BuildStarBar(Node& parent, Vec2 at, Vec2 size, float starSize) {
  ProgressBar& fill = kit::Bar(parent, at, size);
  auto& bar = fill.GetNode().Add<StarBar>();
  bar.progressbar = fill;
  // All marks start on the same spot, the middle of the bar. Each lit star is a child of its unlit
  // mark, so moving a mark carries both.
  for (int star = 0; star < StarBar::kStars; ++star) {
    bar.marks[star] = kit::Icon(fill.GetNode(), "star-off", {0, 2}, starSize).GetNode();
    bar.litStars[star] = kit::Icon(*bar.marks[star], "star", {}, starSize).GetNode();
  }
  return bar;
}

PurseParts BuildPurse(Node& screen) {
  Node& corner = screen.AddChild("purse", {0, -44}).SetAnchor(anchor::kTopLeft);
  const kit::AmountParts coins = kit::Pill(corner, "coin", {116, 0}, 150);
  const kit::AmountParts gems = kit::Pill(corner, "gem", {286, 0}, 130);
  auto& purse = corner.Add<PurseDisplay>();
  purse.CurrentCoinText = coins.value;
  purse.CurrentGemText = gems.value;
  return {coins.icon.GetNode(), gems.icon.GetNode()};
}

TwoLineButton VideoButton(Node& parent, std::string name, const kit::Words& upper, const kit::Words& lower,
                          Vec2 at, kit::Action onClick) {
  constexpr Vec2 kLine{152, 30};
  constexpr kit::Style kStyle = kit::kOutlined.Sized(22);
  Node& node = kit::TextButton(parent, std::move(name), {}, at, std::move(onClick),
                               {.tone = kit::Tone::kTeal, .size = kMainButtonSize, .icon = "video"})
                   .node;
  // The button's own text stays empty. These two labels replace it, 30 apart in height, and the
  // caller gets both to change later.
  return {node, kit::Label(node, upper, {26, 19}, kLine, kStyle),
          kit::Label(node, lower, {26, -11}, kLine, kStyle)};
}

}  // namespace zorvas

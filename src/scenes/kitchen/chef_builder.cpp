/*
 * Builds the chef and the dish views and tick marks that other kitchen builders use too. Both of
 * the chef's hands get their view from BuildDishView.
 */
#include "scenes/kitchen/chef_builder.h"

#include "kitchen/chef/chef.h"
#include "kitchen/chef/recipe_handler.h"
#include "kitchen/sorting_layers.h"
#include "scenes/kit/pictures.h"

namespace zorvas {

void BuildChef(const KitchenScene& kitchen) {
  // The first two entries are the chef's x and y on the stage, so both must be there.
  const std::vector<Table> start = kitchen.placements["chefStart"].Rows(2);
  Node& node = kitchen.stage.AddChild("Chef", {start[0].As<float>(), start[1].As<float>()});
  node.SetScale(Chef::CheflocalScale).SetSortingLayer(layer::kChef);

  auto& chef = node.Add<Chef>();
  // The chosen id is read once, here: id 2 gives the rig "people/chef-2".
  Animator& body = kit::Animated(node, "people/chef-" + std::to_string(Chef::LoadChefId()));
  chef.chefFrontAnimator = body;
  // The views hang on the body's sockets, so a chef rig needs both "leftDish" and "rightDish".
  chef.leftHandRecipeHandler = BuildDishView(kitchen, body.AddSocket("leftDish"));
  chef.rightHandRecipeHandler = BuildDishView(kitchen, body.AddSocket("rightDish"));
}

RecipeHandler& BuildDishView(const KitchenScene& kitchen, Node& parent, Vec2 at, float scale) {
  Animator& picture = kit::Animated(parent, kitchen.dishRig, at, scale);
  // The handler sits on the same node as the animator it is given.
  return picture.GetNode().Add<RecipeHandler>(picture);
}

Node& BuildTickMark(Node& parent, Vec2 at) {
  return kit::Animated(parent, "ui/tick", at)
      .GetNode()
      .SetSortingLayer(layer::kMachineMarks)
      .SetActive(false);
}

}  // namespace zorvas

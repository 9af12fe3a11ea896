#pragma once

#include <vector>

#include "engine/component.h"
#include "model/ids/kitchen_ids.h"

namespace zorvas {

class Animator;
class RecipeHandler;

// The bubble that shows what a customer still waits for.
class OrderIcon : public Component {
 public:
  Handle<Animator> OrderIconAnimator;
  std::vector<Handle<RecipeHandler>> recipeHandlerList;  // one for each dish of the longest order
  Handle<Node> patienceBar;                              // grows and shrinks with the bubble

  void SetRecipeList(const std::vector<RECEIPE_ID>& dishes);
  void SetToIdol() { SetRecipeList({}); }
};

}  // namespace zorvas

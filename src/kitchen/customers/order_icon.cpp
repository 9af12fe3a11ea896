/*
 * Fits the order bubble to the dishes still due.
 */
#include "kitchen/customers/order_icon.h"

#include "engine/animation/animator.h"
#include "kitchen/chef/recipe_handler.h"

namespace zorvas {
namespace {

// As the bubble is drawn.
constexpr float kRowHeight = 70;

}  // namespace

void OrderIcon::SetRecipeList(const std::vector<RECEIPE_ID>& dishes) {
  const int count = static_cast<int>(dishes.size());
  OrderIconAnimator->SetInteger("RecipeCount", count);
  // An order longer than recipeHandlerList makes at() throw.
  for (int row = 0; row < count; ++row) recipeHandlerList.at(row)->SetRecObject(dishes[row]);
  // Two dishes give a height of 140, an empty list 0.
  patienceBar->SetSize({patienceBar->Size().x, kRowHeight * count});
}

}  // namespace zorvas

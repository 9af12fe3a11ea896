/*
 * Swaps a dish between the chef and the shelf: a full shelf gives, an empty one takes.
 * currentRecipeId_ alone decides which, as NONE means empty.
 */
#include "machines/stations/storage_handler.h"

#include "engine/animation/animator.h"
#include "kitchen/chef/recipe_handler.h"
#include "machines/hands.h"

namespace zorvas {

int StorageHandler::SlotsIn(MACHINE_STATE state) const {
  return state == (StorageState() == FILLED ? MACHINE_STATE::READY : MACHINE_STATE::IDLE) ? 1 : 0;
}

void StorageHandler::Trade(Chef& chef) {
  if (StorageState() == FILLED) {
    // With no free hand the shelf keeps its dish and nothing changes.
    if (!GiveDish(chef, currentRecipeId_, currentRecipeQuality_)) return;
    currentRecipeId_ = RECEIPE_ID::NONE;
    recipeHandler->Reset();
  } else if (const std::optional<Hand> hand = ChooseHand(chef, &Hand::HoldsGoodDish)) {
    // At once: turning to her next target swaps the chef's hands within this very step.
    currentRecipeId_ = hand->Dish();
    currentRecipeQuality_ = hand->Held().objectQuality;
    recipeHandler->SetRecObject(hand->Held());
    // Must come last, since Held refers to the chef's own hand, which this clears.
    hand->Empty();
  }
  machineAnimator->SetInteger("StorageState", StorageState());
}

}  // namespace zorvas

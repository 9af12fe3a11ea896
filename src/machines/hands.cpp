/*
 * Gives machines one handle for reading and changing either of the chef's hands. A machine picks a
 * hand with ChooseHand or ChooseHandFor, then changes it through WorkOn, Set or Empty, which pass
 * the change on to the chef. A Hand stores no dish of its own, so Held shows what the chef holds
 * at the moment of the call.
 */
#include "machines/hands.h"

#include "kitchen/chef/chef.h"

namespace zorvas {

using enum Hand::Side;

const HandObject& Hand::Held() const {
  return side_ == kLeft ? chef_->leftHandObject : chef_->rightHandObject;
}

RECEIPE_ID Hand::Dish() const { return Held().id; }

bool Hand::HoldsGoodDish() const { return !Held().IsEmpty() && !Held().IsBurned(); }

void Hand::Set(RECEIPE_ID dish, int quality) const {
  if (side_ == kLeft) {
    chef_->SetLeftHandValues(dish, quality);
  } else {
    chef_->SetRightHandValues(dish, quality);
  }
}

void Hand::Empty() const {
  if (side_ == kLeft) {
    chef_->ResetLeftHandValues();
  } else {
    chef_->ResetRightHandValues();
  }
}

bool GiveDish(Chef& chef, RECEIPE_ID dish, int quality) {
  if (!chef.IsChefFree()) return false;
  Hand(chef, chef.leftHandObject.IsEmpty() ? kLeft : kRight).Set(dish, quality);
  return true;
}

std::optional<Hand> ChooseHand(Chef& chef, const std::function<bool(const Hand&)>& qualifies) {
  // Any value other than 1 puts the left hand first.
  const bool rightFirst = chef.rightHandPriority == 1;
  for (const Hand::Side side : {rightFirst ? kRight : kLeft, rightFirst ? kLeft : kRight}) {
    const Hand hand(chef, side);
    if (!hand.Held().IsEmpty() && qualifies(hand)) return hand;
  }
  return std::nullopt;
}

std::optional<Hand> ChooseHandFor(Chef& chef, const Machine& machine) {
  return ChooseHand(
      chef, [&](const Hand& hand) { return hand.HoldsGoodDish() && machine.IsValidReceipe(hand.Dish()); });
}

// Expects a hand that ChooseHandFor would accept; for another, GetNewReceipe can give NONE, which
// would be written into the hand.
void WorkOn(const Hand& hand, const Machine& machine) {
  hand.Set(machine.GetNewReceipe(hand.Dish()), hand.Held().objectQuality);
}

}  // namespace zorvas

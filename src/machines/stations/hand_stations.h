#pragma once

#include "machines/stations/station.h"

namespace zorvas {

// Serves straight into the chef's hands: it tops a held dish that it suits, or else gives its base dish to a
// free hand. Most placements do only one of the two (see toppings.h).
class HandStation : public Station {
 public:
  RECEIPE_ID ReadyDish() const override;
  RECEIPE_ID GetNewReceipe(RECEIPE_ID held) const override;

 protected:
  void Trade(Chef& chef) override;
};

// Pasta or olives.
class PastaIngrdientScript : public HandStation {};
// Buns or lettuce.
class BurgerIngrdientScript : public HandStation {};
// One fruit, which starts a plate or joins one that lacks it.
class FruitIngrdientScript : public HandStation {};

// Given the choice of two held dishes, tops the one whose topped form is unlocked.
class ChoosyToppingStation : public HandStation {
 protected:
  void Trade(Chef& chef) override;
};

// Cheese or tomato.
class StoveToppingIngredientScript : public ChoosyToppingStation {};
// Green or red chutney.
class TavaToppingIngredientScript : public ChoosyToppingStation {};

// A topping of the cafe, which never makes a dish that is still locked.
class R3_ToppingIngrdientScript : public HandStation {
 public:
  RECEIPE_ID GetNewReceipe(RECEIPE_ID held) const override;
};

}  // namespace zorvas

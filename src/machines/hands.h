#pragma once

#include <functional>
#include <optional>

#include "machines/machine.h"

namespace zorvas {

// Either of the chef's hands, so that a rule need not be written once for each.
class Hand {
 public:
  enum class Side { kLeft, kRight };

  Hand(Chef& chef, Side side) : chef_(&chef), side_(side) {}

  const HandObject& Held() const;
  RECEIPE_ID Dish() const;
  bool HoldsGoodDish() const;
  void Set(RECEIPE_ID dish, int quality) const;
  void Empty() const;

 private:
  Chef* chef_;
  Side side_;
};

// Puts the dish into the left hand, or else the right. False when both are full.
bool GiveDish(Chef& chef, RECEIPE_ID dish, int quality = HandObject::kFresh);

// The full hand that qualifies; of two, the one that has held its dish longer.
std::optional<Hand> ChooseHand(Chef& chef, const std::function<bool(const Hand&)>& qualifies);

// The hand with an unburned dish that the machine can work on.
std::optional<Hand> ChooseHandFor(Chef& chef, const Machine& machine);

// Turns the dish in that hand into what the machine makes of it, at the same quality.
void WorkOn(const Hand& hand, const Machine& machine);

}  // namespace zorvas

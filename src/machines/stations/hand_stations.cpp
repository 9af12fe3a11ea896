/*
 * Tops or hands out dishes directly, with the placement deciding which through the lookups in
 * toppings.h. Trade tries to top a held dish first and gives out the base dish only if no hand
 * suits. The variants differ in how they weigh dishes that are still locked.
 */
#include "machines/stations/hand_stations.h"

#include "machines/hands.h"
#include "machines/stations/toppings.h"
#include "model/design/receipe_deseigner.h"

namespace zorvas {
namespace {

bool IsUnlockedDish(RECEIPE_ID topped) {
  const ReceipeDeseigner& catalogue = ReceipeDeseigner::Instance();
  // Plain pav bhaji is also the way to the one with onion.
  if (topped == RECEIPE_ID::R3_PAV_BAHAJI && catalogue.IsRecipeUnlocked(RECEIPE_ID::R3_PAV_BHAJI_ONION))
    return true;
  return topped != RECEIPE_ID::NONE && catalogue.IsRecipeUnlocked(topped);
}

}  // namespace

RECEIPE_ID HandStation::ReadyDish() const { return BaseDishAt(MachineId()); }

RECEIPE_ID HandStation::GetNewReceipe(RECEIPE_ID held) const { return ToppedDish(MachineId(), held); }

void HandStation::Trade(Chef& chef) {
  if (const std::optional<Hand> hand = ChooseHandFor(chef, *this)) {
    WorkOn(*hand, *this);
  } else if (ReadyDish() != RECEIPE_ID::NONE) {
    GiveDish(chef, ReadyDish());
  }
}

void ChoosyToppingStation::Trade(Chef& chef) {
  const auto sells = [this](const Hand& hand) {
    return hand.HoldsGoodDish() && IsUnlockedDish(GetNewReceipe(hand.Dish()));
  };
  if (const std::optional<Hand> hand = ChooseHand(chef, sells)) {
    WorkOn(*hand, *this);
  } else {
    // With no unlocked result in either hand, the plain rule applies, so a dish can still be
    // topped into a locked one.
    HandStation::Trade(chef);
  }
}

RECEIPE_ID R3_ToppingIngrdientScript::GetNewReceipe(RECEIPE_ID held) const {
  const RECEIPE_ID topped = HandStation::GetNewReceipe(held);
  // NONE makes IsValidReceipe false, so ChooseHandFor passes over this hand and Trade falls
  // through to the base dish.
  return IsUnlockedDish(topped) ? topped : RECEIPE_ID::NONE;
}

}  // namespace zorvas

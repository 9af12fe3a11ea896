/*
 * Throws away one dish a visit, takes the fine from the level's coins and shows it in a pop-up.
 * With nothing to throw away, a visit costs nothing.
 */
#include "machines/stations/dustbin.h"

#include "engine/animation/animator.h"
#include "kitchen/chef/hand_object.h"
#include "kitchen/effects/dustbin_value.h"
#include "machines/hands.h"
#include "model/constant.h"
#include "model/sound/sound_manager.h"

namespace zorvas {
namespace {

std::optional<Hand> HandToEmpty(Chef& chef) {
  // Burned dishes need their own pass, left hand first, because HoldsGoodDish turns them down.
  for (const Hand::Side side : {Hand::Side::kLeft, Hand::Side::kRight}) {
    if (const Hand hand(chef, side); hand.Held().IsBurned()) return hand;
  }
  return ChooseHand(chef, &Hand::HoldsGoodDish);
}

}  // namespace

void Dustbin::Trade(Chef& chef) {
  const std::optional<Hand> hand = HandToEmpty(chef);
  if (!hand) return;
  machineAnimator->SetTrigger("Clicked");
  PlaySound(SoundId::GARBAGE_SOUND);
  DeductCoin(kFine);
  hand->Empty();
}

void Dustbin::DeductCoin(int value) {
  Constant::SubLevelCoins(value);
  // ValueObject must be set by now, as calling an empty std::function throws.
  ValueObject().Init(value);
}

}  // namespace zorvas

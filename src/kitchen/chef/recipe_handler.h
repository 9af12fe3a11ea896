#pragma once

#include "engine/component.h"
#include "kitchen/chef/hand_object.h"

namespace zorvas {

class Animator;

// Tells a rig the player's upgrade level of every food, by the names that dish and machine rigs use.
void ShowFoodLevels(Animator& animator);

// The picture of one dish: in a hand, on a shelf, in an order bubble or in the recipe book. It follows the
// dish's quality and the player's food upgrades.
class RecipeHandler : public Component {
 public:
  explicit RecipeHandler(Animator& recipeAnimator);

  const HandObject& RecObject() const { return recObject_; }
  // An empty one leaves the picture as it was, for its owner to hide.
  void SetRecObject(const HandObject& dish);
  void SetRecObject(RECEIPE_ID id) { SetRecObject(HandObject{id}); }
  // The picture travels from there to its own place.
  void SlideFrom(const Node& source);
  // Holds and shows nothing.
  void Reset();

 private:
  Handle<Animator> recipeAnimator_;
  HandObject recObject_;
};

}  // namespace zorvas

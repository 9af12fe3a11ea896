#pragma once

#include "engine/node.h"
#include "progression/recipe_book/recipe_pages.h"

namespace zorvas {

class Text;

// Poses the rig on its node as one step of a recipe, in the look of the player's upgrades and as large as
// fits the parent's rectangle.
class BookPicture : public Component {
 public:
  BookPicture(RecipeStep step, Text& caption);

 protected:
  void OnEnable() override;

 private:
  RecipeStep step_;
  Handle<Text> caption_;
};

}  // namespace zorvas

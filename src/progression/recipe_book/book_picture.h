#pragma once

#include "engine/node.h"
#include "progression/recipe_book/recipe_pages.h"

namespace zorvas {

class Animator;
class Text;

// Poses the rig on its node as one step of a recipe, in the look of the player's upgrades and as large as
// fits the parent's rectangle.
class BookPicture : public Component {
 public:
  BookPicture(RecipeStep step, Text& caption);

 protected:
  void OnEnable() override;
  virtual void ShowUpgrades(Animator& picture) const = 0;

  const RecipeStep step_;

 private:
  Handle<Text> caption_;
};

// A machine, with as many cups, bowls or grills as it has in the kitchen.
class BookMachine : public BookPicture {
 public:
  using BookPicture::BookPicture;

 protected:
  void ShowUpgrades(Animator& picture) const override;
};

// The station of an ingredient.
class IngredientDish : public BookPicture {
 public:
  using BookPicture::BookPicture;

 protected:
  void ShowUpgrades(Animator& picture) const override;
};

}  // namespace zorvas

#pragma once

#include "machines/stations/station.h"

namespace zorvas {

class RecipeHandler;

// A shelf: keeps one unburned dish at the quality it had, until a visit with a free hand takes it back.
class StorageHandler : public Station {
 public:
  static constexpr int EMPTY = 0;
  static constexpr int FILLED = 1;

  Handle<RecipeHandler> recipeHandler;

  int StorageState() const { return currentRecipeId_ == RECEIPE_ID::NONE ? EMPTY : FILLED; }
  int SlotsIn(MACHINE_STATE state) const override;
  RECEIPE_ID ReadyDish() const override { return currentRecipeId_; }

 protected:
  void Trade(Chef& chef) override;
};

}  // namespace zorvas

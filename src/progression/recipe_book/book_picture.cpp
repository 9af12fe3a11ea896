/*
 * Poses an animated rig as one step of a recipe and scales it to its parent. OnEnable drives the
 * work and calls ShowUpgrades, through which each subclass sets the look of its own upgrade level.
 * The levels come from GameData, so a page picks them up whenever it is enabled.
 */
#include "progression/recipe_book/book_picture.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "kitchen/chef/recipe_handler.h"
#include "model/design/upgrade_deseigner.h"
#include "model/progress/game_data.h"
#include "model/tables/table.h"

namespace zorvas {

BookPicture::BookPicture(RecipeStep step, Text& caption) : step_(std::move(step)), caption_(caption) {}

void BookPicture::OnEnable() {
  constexpr float kLargestScale = 1.3f;
  caption_->SetText(step_.Title());

  Node& node = GetNode();
  Animator& picture = *node.Get<Animator>();
  ShowUpgrades(picture);
  // Runs after ShowUpgrades, so the step's own value wins where both set the same parameter.
  for (const auto& [parameter, value] : step_.pose) picture.SetInteger(parameter, value);

  const Rect bounds = picture.RestBounds();
  const Vec2 room = node.Parent()->Size();
  // A 200 by 100 picture in a 300 by 300 room could grow 1.5 times, but stops at 1.3.
  const float scale = std::min({room.x / bounds.Size().x, room.y / bounds.Size().y, kLargestScale});
  node.SetScale(scale).SetPosition(-bounds.Centre() * scale);
}

void BookMachine::ShowUpgrades(Animator& picture) const {
  const int level = GameData::Instance().GetMachineUpgradeLevel(step_.machine);
  picture.SetInteger("Level", level);
  ShowFoodLevels(picture);
  // Burners have no such rows: a page shows one of them.
  if (const auto& rows = UpgradeDeseigner::Instance().GetUpgradeList(step_.machine); !rows.empty()) {
    picture.SetInteger("Quantity", EntryAt(rows, level, "machine upgrades").Quantity);
  }
}

void IngredientDish::ShowUpgrades(Animator& picture) const {
  picture.SetInteger("Level", GameData::Instance().GetIngredientUpgradeLevel(step_.food));
}

}  // namespace zorvas

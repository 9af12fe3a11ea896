#include "progression/recipe_book/book_picture.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "kitchen/chef/recipe_handler.h"

namespace zorvas {

BookPicture::BookPicture(RecipeStep step, Text& caption) : step_(std::move(step)), caption_(caption) {}

void BookPicture::OnEnable() {
  constexpr float kLargestScale = 1.3f;
  caption_->SetText(step_.Title());

  Node& node = GetNode();
  Animator& picture = *node.Get<Animator>();
  ShowFoodLevels(picture);
  picture.SetInteger("Level", step_.UpgradeLevel());
  for (const auto& [parameter, value] : step_.pose) picture.SetInteger(parameter, value);

  const Rect bounds = picture.RestBounds();
  const Vec2 room = node.Parent()->Size();
  const float scale = std::min({room.x / bounds.Size().x, room.y / bounds.Size().y, kLargestScale});
  node.SetScale(scale).SetPosition(-bounds.Centre() * scale);
}

}  // namespace zorvas

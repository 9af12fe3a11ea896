#include "engine/content/sprite.h"

namespace zorvas {

Sprite MakeSprite(platform::Bitmap bitmap) {
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  auto page = std::make_shared<Page>([bitmap = std::move(bitmap)] { return std::optional(bitmap); });
  return std::make_shared<SpriteData>(std::move(page), Rect{{}, size}, Rect::Around({}, size));
}

}  // namespace zorvas

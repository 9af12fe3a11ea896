#include "engine/content/sprite.h"

namespace zorvas {

Picture PictureOf(platform::Bitmap bitmap) {
  // Filtering reaches half a texel far, so that much can stand in for a border.
  return {.border = 0.5f, .decode = [bitmap = std::move(bitmap)](const platform::StripReader& read) {
            read(bitmap, 0, bitmap.height);
            return true;
          }};
}

Sprite MakeSprite(platform::Bitmap bitmap) {
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  return std::make_shared<SpriteData>(std::make_shared<Picture>(PictureOf(std::move(bitmap))),
                                      Rect::Around({}, size));
}

}  // namespace zorvas

#pragma once

#include <functional>
#include <memory>

#include "platform/renderer.h"

namespace zorvas {

// Texels that are decoded when first drawn, so a run without drawing never pays for them.
struct Picture {
  // Texels all round that only keep filtering from reaching a neighbour.
  float border = 0;
  // False if the picture is broken.
  std::function<bool(const platform::StripReader&)> decode;
};

inline constexpr int kBakedBorder = 1;

Picture PictureOf(platform::Bitmap bitmap);

struct SpriteData {
  std::shared_ptr<const Picture> picture;
  Rect box;    // in art pixels around the pivot, y up
  Rect slice;  // nine-slice borders: left and bottom in `min`, right and top in `max`
};

using Sprite = std::shared_ptr<const SpriteData>;

// A sprite of a picture that was not baked, such as a download; one texel is one art pixel, around the
// centre.
Sprite MakeSprite(platform::Bitmap bitmap);

}  // namespace zorvas

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/renderer.h"

namespace zorvas {

// One picture file. It is decoded when first drawn, so a run without drawing never pays for it.
struct Page {
  std::function<std::optional<platform::Bitmap>()> decode;
};

struct SpriteData {
  std::shared_ptr<const Page> page;
  Rect texels;  // in the page, from its top left
  Rect box;     // in art pixels around the pivot, y up
  Rect slice;   // nine-slice borders: left and bottom in `min`, right and top in `max`
};

using Sprite = std::shared_ptr<const SpriteData>;

// A sprite of a picture that was not baked, such as a download; one texel is one art pixel, around the
// centre.
Sprite MakeSprite(platform::Bitmap bitmap);

}  // namespace zorvas

#pragma once

#include <string>

#include "engine/content/sprite.h"
#include "engine/drawing/graphic.h"

namespace zorvas {

// A picture. On a node without a size it has its own size around its pivot. On a node with one it is laid
// into that rectangle: nine-sliced if the sprite is, otherwise as large as fits. With no sprite the rectangle
// is a flat colour.
class Image : public Graphic {
 public:
  // How `fillAmount` reveals it: clockwise from the top, from the left, or from the bottom.
  enum class Fill { kWhole, kRadial, kHorizontal, kVertical };

  explicit Image(Color flat) : color(flat) {}
  explicit Image(Sprite picture) : sprite(std::move(picture)) {}
  // Throws a ContentError for an unknown sprite, as does SetSprite.
  explicit Image(const std::string& name, Color tint = {});

  void SetSprite(const std::string& name);

  void Draw(Painter& painter, const Affine& toScreen, Color tint) const override;

  Sprite sprite;
  Color color;
  Fill fill = Fill::kWhole;
  float fillAmount = 1;
  // False stretches a plain sprite over the whole rectangle.
  bool keepAspect = true;

 private:
  Rect Frame() const;
};

}  // namespace zorvas

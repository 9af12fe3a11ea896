#pragma once

#include "engine/drawing/graphic.h"

namespace zorvas {

// Dims the whole screen except a soft, rounded hole: its node's rectangle.
class Spotlight : public Graphic {
 public:
  void Draw(Painter& painter, const Affine& toScreen, Color tint) const override;

  Color color = Color::Hex(0x2a1010, 0.55f);
  // Anything above half the shorter side gives round ends.
  float cornerRadius = 1000;
};

}  // namespace zorvas

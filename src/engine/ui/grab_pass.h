#pragma once

#include "engine/drawing/graphic.h"

namespace zorvas {

// A popup's backdrop: blurs and tints all that was drawn before it. Its node's alpha fades the effect.
class GrabPass : public Graphic {
 public:
  void Draw(Painter& painter, const Affine& toScreen, Color tint) const override;

  float Distortion = 1.25f;
  Color color;
};

}  // namespace zorvas

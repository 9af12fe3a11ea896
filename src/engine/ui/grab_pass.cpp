/*
 * Blurs and tints through the painter, both weakened by the tint's alpha.
 */
#include "engine/ui/grab_pass.h"

#include "engine/drawing/painter.h"

namespace zorvas {

void GrabPass::Draw(Painter& painter, const Affine&, Color tint) const {
  // Fades towards 1: a channel of 0.6 at alpha 0.5 gives 0.8.
  const auto faded = [&](float channel) { return 1 + (channel - 1) * tint.a; };
  painter.Blur(Distortion * tint.a, {faded(color.r), faded(color.g), faded(color.b), color.a});
}

}  // namespace zorvas

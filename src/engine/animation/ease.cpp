/*
 * Bends a share of elapsed time into a share of progress, clamping the input first so that values
 * outside 0 to 1 land on the ends.
 */
#include "engine/animation/ease.h"

#include <algorithm>

namespace zorvas {
namespace {

// A fall and three ever lower hops, each a parabola.
float Bounce(float share) {
  // A hop bottoms out at 1 - height: the second spans x from 1 to 2 and dips to 0.75.
  const auto hop = [x = share * 2.75f](float middle, float height) {
    return (x - middle) * (x - middle) + 1 - height;
  };
  if (share < 1 / 2.75f) return hop(0, 1);
  if (share < 2 / 2.75f) return hop(1.5f, 0.25f);
  if (share < 2.5f / 2.75f) return hop(2.25f, 0.0625f);
  return hop(2.625f, 0.015625f);
}

}  // namespace

float Eased(Ease ease, float share) {
  constexpr float kOvershoot = 1.7f;
  const float t = std::clamp(share, 0.f, 1.f);
  const float rest = 1 - t;
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kSmooth: return t * t * (3 - 2 * t);
    case Ease::kIn: return t * t;
    case Ease::kOut: return 1 - rest * rest;
    // At half time this gives 1 + 0.25 * (1.7 - 1.35) = 1.0875, already past the target.
    case Ease::kBack: return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
    case Ease::kBounce: return Bounce(t);
    case Ease::kStep: return t < 1 ? 0 : 1;
  }
  return t;
}

}  // namespace zorvas

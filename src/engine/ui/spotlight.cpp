/*
 * Dims by drawing a ring of quads around the node's rectangle: a soft band from clear to dark,
 * then a plain band reaching far outwards. The points lie only on the four corner arcs, and the
 * quad from one corner's last point to the next one's first covers the straight side between.
 */
#include "engine/ui/spotlight.h"

#include "engine/drawing/painter.h"
#include "engine/node.h"

namespace zorvas {
namespace {

constexpr int kPointsPerCorner = 10;
constexpr float kSoftEdge = 16;
constexpr float kBeyondAnyScreen = 4000;

}  // namespace

void Spotlight::Draw(Painter& painter, const Affine& toScreen, Color tint) const {
  const Vec2 half = GetNode().Size() / 2;
  const float radius = std::min({cornerRadius, half.x, half.y});
  // A point of the hole's edge, pushed outwards by `distance`.
  const auto rim = [&](int point, float distance) {
    // The remainder brings point 40 back to corner 0, which closes the ring.
    const int corner = point / kPointsPerCorner % 4;
    // Divided by 9, so a corner's ten points include both ends: points 9 and 10 both lie at 90
    // degrees, on different corners.
    const float turn = static_cast<float>(point % kPointsPerCorner) / (kPointsPerCorner - 1);
    const float angle = Radians(90 * (static_cast<float>(corner) + turn));
    const Vec2 side{corner == 0 || corner == 3 ? 1.f : -1.f, corner < 2 ? 1.f : -1.f};
    return (half - Vec2{radius, radius}) * side +
           Vec2{std::cos(angle), std::sin(angle)} * (radius + distance);
  };

  const Color dark = color * tint;
  const Color clear = dark.WithAlpha(0);
  for (int point = 0; point < 4 * kPointsPerCorner; ++point) {
    const auto band = [&](float inner, float outer) {
      return Painter::Quad{rim(point, inner), rim(point + 1, inner), rim(point + 1, outer),
                           rim(point, outer)};
    };
    painter.Fill(band(0, kSoftEdge), {clear, clear, dark, dark}, toScreen);
    painter.Fill(band(kSoftEdge, kBeyondAnyScreen), {dark, dark, dark, dark}, toScreen);
  }
}

}  // namespace zorvas

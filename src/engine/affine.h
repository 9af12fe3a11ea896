#pragma once

#include <cmath>
#include <numbers>

#include "platform/geometry.h"

namespace zorvas {

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// A mapping of the plane, given by where it sends the two axes and the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }

  // True when everything is squeezed onto a line or a point, as at scale 0.
  bool Collapsed() const { return std::abs(Determinant()) < 1e-9f; }

  // The point that maps to `point`; the origin when collapsed.
  Vec2 Undo(Vec2 point) const {
    if (Collapsed()) return {};
    const Vec2 offset = point - origin;
    return Vec2{offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y} / Determinant();
  }

  Rect Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2;
    const Vec2 reach{std::abs(x.x) * half.x + std::abs(y.x) * half.y,
                     std::abs(x.y) * half.x + std::abs(y.y) * half.y};
    return Rect::Around((*this)(rect.Centre()), reach * 2);
  }

 private:
  float Determinant() const { return x.x * y.y - x.y * y.x; }
};

}  // namespace zorvas

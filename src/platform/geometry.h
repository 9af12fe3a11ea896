/*
 * Small value types for points, upright rectangles and colours, with arithmetic that returns new
 * values and, apart from square roots, can run at compile time. Nothing is validated: a Rect may
 * have its corners the wrong way round, which Empty() reports.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zorvas {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  // Multiplies x by x and y by y, as for scaling each axis separately; it is no dot product.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
};

inline float Distance(Vec2 from, Vec2 to) { return (to - from).Length(); }

// `share` is not clamped: 0 gives `from`, 1 gives `to`, and 1.5 goes half the way again beyond it.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }

// A step of at most `reach` towards `to`, never past it.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float reach) {
  const float distance = Distance(from, to);
  // With a reach of 0 or more, the comparison also keeps equal points from dividing by 0. From (0,
  // 0) to (3, 4) with reach 1, the share is 1 / 5 and the result (0.6, 0.8).
  return distance <= reach ? to : Lerp(from, to, reach / distance);
}

// An upright rectangle between two corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // All four edges count as inside, so neighbours that share an edge both contain its points.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // Rectangles that do not meet give crossed corners: x from 0 to 2 and from 3 to 5 becomes 3 to
  // 2, which is Empty().
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr Rect Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes 0xRRGGBB and ignores higher bits: 0xff8000 gives 1, 128 / 255 = 0.502 and 0.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace zorvas

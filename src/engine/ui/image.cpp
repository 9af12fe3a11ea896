/*
 * Draws a sprite or a flat colour into the rectangle that Frame derives from the node's bounds and
 * the sprite's own size. Draw first cuts that rectangle down to the filled part, then picks one
 * way to paint it: flat, radial, nine-sliced or plain, in that order. A radial fill therefore
 * ignores a sprite's slice borders.
 */
#include "engine/ui/image.h"

#include "engine/content/content.h"
#include "engine/drawing/painter.h"
#include "engine/node.h"

namespace zorvas {
namespace {

Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }

// The part of the rectangle that a bar filled this far covers.
Rect Filled(const Rect& rect, Image::Fill fill, float amount) {
  if (fill == Image::Fill::kHorizontal) return {rect.min, PointIn(rect, {amount, 1})};
  if (fill == Image::Fill::kVertical) return {rect.min, PointIn(rect, {1, amount})};
  // A radial fill keeps the whole rectangle, as DrawRadial applies the amount itself.
  return rect;
}

void DrawSliced(const SpriteData& sprite, const Rect& frame, Painter& painter, const Affine& toScreen,
                Color color) {
  // Borders that do not fit shrink together, so that round ends stay round.
  const Vec2 borders = sprite.slice.min + sprite.slice.max;
  // Borders 40 wide together in a frame 20 wide give 0.5. The inner max avoids dividing by zero
  // when there are no borders.
  const float fit =
      std::min({1.f, frame.Size().x / std::max(borders.x, 1.f), frame.Size().y / std::max(borders.y, 1.f)});
  const Rect& box = sprite.box;
  const Vec2 from[] = {box.min, box.min + sprite.slice.min, box.max - sprite.slice.max, box.max};
  const Vec2 to[] = {frame.min, frame.min + sprite.slice.min * fit, frame.max - sprite.slice.max * fit,
                     frame.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Four cuts make three columns and three rows; the same indexes pick the matching cells in
      // sprite and frame.
      const auto cell = [=](const Vec2* cuts) {
        return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      };
      painter.DrawPatch(sprite, cell(from), cell(to), toScreen, color);
    }
  }
}

// A fan of wedges, each reaching the rectangle's edge; an eighth of a turn never spans a corner.
void DrawRadial(const SpriteData& sprite, const Rect& frame, float amount, Painter& painter,
                const Affine& toScreen, Color color) {
  const auto edge = [](float turn) {
    const Vec2 direction{std::sin(Radians(360 * turn)), std::cos(Radians(360 * turn))};
    // Dividing by twice the larger component puts the point on the unit square's edge: an eighth
    // of a turn gives (1, 1), a corner.
    return Vec2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  constexpr float kWedge = 0.125f;
  // An amount of 0.3 draws wedges from 0, 0.125 and 0.25, the last cut short at 0.3; 0 draws none.
  for (int wedge = 0; static_cast<float>(wedge) * kWedge < amount; ++wedge) {
    const float start = static_cast<float>(wedge) * kWedge;
    const auto corners = [&](const Rect& rect) {
      const Vec2 end = PointIn(rect, edge(std::min(amount, start + kWedge)));
      // The end is repeated because a wedge is a triangle and the painter takes four corners.
      return Painter::Quad{rect.Centre(), PointIn(rect, edge(start)), end, end};
    };
    painter.DrawPatch(sprite, corners(sprite.box), corners(frame), toScreen, color);
  }
}

}  // namespace

Image::Image(const std::string& name, Color tint) : color(tint) { SetSprite(name); }

void Image::SetSprite(const std::string& name) { sprite = Content::Current().GetSprite(name); }

Rect Image::Frame() const {
  const Rect bounds = GetNode().Bounds();
  if (!sprite) return bounds;
  if (bounds == Rect{}) return sprite->box;
  if (!keepAspect || sprite->slice != Rect{}) return bounds;
  const Vec2 natural = sprite->box.Size();
  // A 200 by 100 sprite in a 100 by 100 node is scaled by 0.5 to 100 by 50.
  return Rect::Around({}, natural * std::min(bounds.Size().x / natural.x, bounds.Size().y / natural.y));
}

void Image::Draw(Painter& painter, const Affine& toScreen, Color tint) const {
  const Color shade = color * tint;
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  const Rect frame = Filled(Frame(), fill, amount);
  if (frame.Empty()) return;

  if (!sprite) {
    painter.Fill(Painter::Corners(frame), {shade, shade, shade, shade}, toScreen);
  } else if (fill == Fill::kRadial) {
    DrawRadial(*sprite, frame, amount, painter, toScreen, shade);
  } else if (sprite->slice != Rect{}) {
    // The frame is already cut to the fill, so a partial bar is a shorter one with both its
    // borders.
    DrawSliced(*sprite, frame, painter, toScreen, shade);
  } else {
    // Sprite and frame are cut by the same share, so the picture is uncovered rather than
    // squeezed.
    painter.DrawPatch(*sprite, Filled(sprite->box, fill, amount), frame, toScreen, shade);
  }
}

}  // namespace zorvas

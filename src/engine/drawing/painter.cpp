/*
 * Turns the display list into quads for the renderer. Paint sets up the visible area and the clip
 * for one graphic at a time and calls its Draw, which is handed this painter to draw with. Sprites
 * and text lines get their textures from the picture cache, and Submit turns their texel corners
 * into texture coordinates. The visible area and the canvas scale are state left by Paint, so the
 * drawing methods count on being called from within it.
 */
#include "engine/drawing/painter.h"

#include "engine/display_list.h"
#include "engine/drawing/graphic.h"
#include "engine/world.h"

namespace zorvas {
namespace {

constexpr Color kBackground = Color::Hex(0x4a2418);

platform::Vertex MakeVertex(Vec2 position, Color color, Vec2 uv) {
  const auto byte = [](float channel) {
    // Clamped first, because a tint may exceed 1 and would not fit a byte. Adding a half rounds to
    // nearest: 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
  };
  return {position, byte(color.r), byte(color.g), byte(color.b), byte(color.a), uv};
}

}  // namespace

void Painter::Paint(const World& world) {
  // Stores the new count and compares the old one, so the cache is cleared once after a scene
  // load, before anything is drawn from it.
  if (std::exchange(sceneLoads_, world.SceneLoads()) != world.SceneLoads()) cache_.Clear();
  canvasScale_ = world.RootToScreen(world.Canvas()).x.x;
  cache_.BeginFrame();

  const Rect screen{{}, world.ScreenSize()};
  renderer_.BeginFrame(kBackground);
  DisplayList().ForEach<Graphic>([&](const Graphic& graphic, const DisplayList::Entry& entry) {
    visible_ = entry.clip.value_or(screen);
    // Checked before Draw, so that a graphic that cannot be seen does not cause its picture to be
    // decoded.
    if (entry.tint.a <= 0 || visible_.Empty()) return;
    renderer_.SetClip(entry.clip);
    graphic.Draw(*this, entry.toScreen, entry.tint);
  });
  // Otherwise the last graphic's clip would stay set after the frame.
  renderer_.SetClip(std::nullopt);
}

void Painter::DrawSprite(const SpriteData& sprite, const Affine& toScreen, Color color) {
  DrawPatch(sprite, sprite.box, sprite.box, toScreen, color);
}

void Painter::DrawPatch(const SpriteData& sprite, const Rect& source, const Rect& target,
                        const Affine& toScreen, Color color) {
  // Comes before the cache is asked, so a sprite off the screen is not loaded.
  if (toScreen.Bounds(target).Intersection(visible_).Empty()) return;
  DrawPatch(sprite, Corners(source), Corners(target), toScreen, color);
}

void Painter::DrawPatch(const SpriteData& sprite, const Quad& source, const Quad& target,
                        const Affine& toScreen, Color color) {
  const PictureCache::Entry& entry = cache_.Get(sprite.picture);
  // A picture that failed to load is left out, and the rest of the frame goes on.
  if (!entry.texture) return;
  // Texels per art pixel, which lets a picture be finer or coarser than its box.
  const Vec2 density{entry.texels.Size().x / sprite.box.Size().x,
                     entry.texels.Size().y / sprite.box.Size().y};
  Quad texels;
  for (std::size_t i = 0; i < texels.size(); ++i) {
    // Art pixels run up and texels run down, hence the distance from the top. In a box from (-10,
    // -20) to (20, 20) at density 2, the pivot lies at texel (20, 40) from the corner.
    texels[i] =
        entry.texels.min + Vec2{source[i].x - sprite.box.min.x, sprite.box.max.y - source[i].y} * density;
  }
  Submit(*entry.texture, texels, target, toScreen, color);
}

void Painter::Fill(const Quad& corners, const std::array<Color, 4>& colors, const Affine& toScreen) {
  std::array<platform::Vertex, 4> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i)
    vertices[i] = MakeVertex(toScreen(corners[i]), colors[i], {});
  renderer_.DrawQuad(nullptr, vertices);
}

void Painter::DrawLine(const std::string& line, const std::string& fontFile, float size, float outline,
                       Vec2 start, const Affine& toScreen, Color color) {
  // Zoom comes in coarse steps, and shrinking not at all, so that an animated label is not drawn anew every
  // frame.
  const float zoom = std::max(1.f, std::round(toScreen.y.Length() / canvasScale_ * 5) / 5);
  // Size 20 at canvas scale 1.5 and zoom 1.2 is rendered 36 pixels high, a density of 1.8.
  // Dividing by it below gives the text its proper size again, whatever the rounding did.
  const float pixels = std::max(1.f, std::round(size * canvasScale_ * zoom));
  const float density = pixels / size;
  // An outline of one pixel would not set small white words off.
  const int rim = outline > 0 ? std::max(2, static_cast<int>(std::round(outline * density))) : 0;
  const PictureCache::Entry& entry = cache_.Get(line, static_cast<int>(pixels), rim, fontFile);
  if (!entry.texture) return;

  // On whole pixels, text at rest stays sharp.
  const Vec2 pen = toScreen(start);
  const Affine texelToScreen{
      toScreen.x / density, -toScreen.y / density, {std::round(pen.x), std::round(pen.y)}};
  // The entry's origin is where the pen stands on the sheet. Subtracting it puts the pen at (0,
  // 0), which the transform moves to the rounded start.
  const Rect target{entry.texels.min - entry.origin, entry.texels.max - entry.origin};
  if (texelToScreen.Bounds(target).Intersection(visible_).Empty()) return;
  Submit(*entry.texture, Corners(entry.texels), Corners(target), texelToScreen, color);
}

void Painter::Submit(const platform::Texture& texture, const Quad& texels, const Quad& target,
                     const Affine& toScreen, Color color) {
  const Vec2 texel{1 / texture.Size().x, 1 / texture.Size().y};
  std::array<platform::Vertex, 4> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = MakeVertex(toScreen(target[i]), color, texels[i] * texel);
  }
  renderer_.DrawQuad(&texture, vertices);
}

}  // namespace zorvas

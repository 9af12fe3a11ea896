#include "engine/drawing/painter.h"

#include "engine/display_list.h"
#include "engine/drawing/graphic.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zorvas {
namespace {

constexpr Color kBackground = Color::Hex(0x4a2418);

platform::Vertex MakeVertex(Vec2 position, Color color, Vec2 uv) {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
  };
  return {position, byte(color.r), byte(color.g), byte(color.b), byte(color.a), uv};
}

}  // namespace

void Painter::Paint(const World& world) {
  if (std::exchange(sceneLoads_, world.SceneLoads()) != world.SceneLoads()) textures_.clear();
  std::erase_if(textures_, [](const auto& entry) { return entry.first.use_count() == 1; });
  canvasScale_ = world.RootToScreen(world.Canvas()).x.x;
  textCache_.BeginFrame();

  const Rect screen{{}, world.ScreenSize()};
  renderer_.BeginFrame(kBackground);
  DisplayList().ForEach<Graphic>([&](const Graphic& graphic, const DisplayList::Entry& entry) {
    visible_ = entry.clip.value_or(screen);
    if (entry.tint.a <= 0 || visible_.Empty()) return;
    renderer_.SetClip(entry.clip);
    graphic.Draw(*this, entry.toScreen, entry.tint);
  });
  renderer_.SetClip(std::nullopt);
}

void Painter::DrawSprite(const SpriteData& sprite, const Affine& toScreen, Color color) {
  DrawPatch(sprite, sprite.box, sprite.box, toScreen, color);
}

void Painter::DrawPatch(const SpriteData& sprite, const Rect& source, const Rect& target,
                        const Affine& toScreen, Color color) {
  if (toScreen.Bounds(target).Intersection(visible_).Empty()) return;
  DrawPatch(sprite, Corners(source), Corners(target), toScreen, color);
}

void Painter::DrawPatch(const SpriteData& sprite, const Quad& source, const Quad& target,
                        const Affine& toScreen, Color color) {
  const platform::Texture* texture = TextureOf(sprite.page);
  if (!texture) return;
  const Vec2 density{sprite.texels.Size().x / sprite.box.Size().x,
                     sprite.texels.Size().y / sprite.box.Size().y};
  Quad texels;
  for (std::size_t i = 0; i < texels.size(); ++i) {
    texels[i] =
        sprite.texels.min + Vec2{source[i].x - sprite.box.min.x, sprite.box.max.y - source[i].y} * density;
  }
  Submit(*texture, texels, target, toScreen, color);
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
  const float pixels = std::max(1.f, std::round(size * canvasScale_ * zoom));
  const float density = pixels / size;
  const TextCache::Entry entry = textCache_.Get(line, static_cast<int>(pixels),
                                                static_cast<int>(std::round(outline * density)), fontFile);
  if (!entry.texture) return;

  // On whole pixels, text at rest stays sharp.
  const Vec2 pen = toScreen(start);
  const Affine texelToScreen{
      toScreen.x / density, -toScreen.y / density, {std::round(pen.x), std::round(pen.y)}};
  const Rect target{-entry.origin, entry.texels.Size() - entry.origin};
  if (texelToScreen.Bounds(target).Intersection(visible_).Empty()) return;
  Submit(*entry.texture, Corners(entry.texels), Corners(target), texelToScreen, color);
}

const platform::Texture* Painter::TextureOf(const std::shared_ptr<const Page>& page) {
  const auto [entry, added] = textures_.try_emplace(page);
  if (added) {
    if (const auto bitmap = page->decode()) entry->second = renderer_.CreateTexture(*bitmap);
    if (!entry->second) Log("A picture could not be loaded");
  }
  return entry->second.get();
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

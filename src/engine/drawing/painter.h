#pragma once

#include <array>
#include <string>

#include "engine/affine.h"
#include "engine/content/sprite.h"
#include "engine/drawing/picture_cache.h"

namespace zorvas {

class World;

// Draws a world's graphics through a renderer, and keeps the textures of the present scene.
class Painter {
 public:
  using Quad = std::array<Vec2, 4>;

  explicit Painter(platform::Renderer& renderer) : renderer_(renderer), cache_(renderer) {}

  // Draws a whole frame, short of presenting it.
  void Paint(const World& world);

  void DrawSprite(const SpriteData& sprite, const Affine& toScreen, Color color);
  // Shows the part `source` of the sprite's box in the rectangle `target`.
  void DrawPatch(const SpriteData& sprite, const Rect& source, const Rect& target, const Affine& toScreen,
                 Color color);
  // The same for any four corners.
  void DrawPatch(const SpriteData& sprite, const Quad& source, const Quad& target, const Affine& toScreen,
                 Color color);
  void Fill(const Quad& corners, const std::array<Color, 4>& colors, const Affine& toScreen);
  // Draws one line at the screen's real resolution; its baseline starts at `start`.
  void DrawLine(const std::string& line, const std::string& fontFile, float size, float outline, Vec2 start,
                const Affine& toScreen, Color color);
  void Blur(float strength, Color tint) { renderer_.Blur(strength, tint); }
  // Pictures that could not be drawn since the painter was made.
  int PictureFailures() const { return cache_.Failures(); }

  static Quad Corners(const Rect& rect) {
    return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
  }

 private:
  void Submit(const platform::Texture& texture, const Quad& texels, const Quad& target,
              const Affine& toScreen, Color color);

  platform::Renderer& renderer_;
  PictureCache cache_;
  Rect visible_;
  float canvasScale_ = 1;
  int sceneLoads_ = 0;
};

}  // namespace zorvas

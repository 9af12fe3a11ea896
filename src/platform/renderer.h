#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

struct SDL_Renderer;

namespace zorvas::platform {

// The longest side that every graphics card takes.
inline constexpr int kMaxTextureSide = 4096;

// Pixels in memory: rows from the top, bytes R, G, B, A, alpha not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Decodes the bytes of a PNG, JPEG or QOI file; none if it is broken or a side exceeds `maxSide` (checked
// before decoding). Needs no window.
std::optional<Bitmap> DecodeImage(std::string_view file, int maxSide = kMaxTextureSide);

// Is given a picture's rows from the top, some at a time: `strip` starts at row `top` of `height`.
using StripReader = std::function<void(const Bitmap& strip, int top, int height)>;

// Decodes a QOI file without ever holding all of it; false if it is broken or a side exceeds kMaxTextureSide.
bool DecodeStrips(std::string_view file, const StripReader& read);

// A picture on the graphics card. It may outlive its renderer.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual Vec2 Size() const = 0;
  // Overwrites the texels from (x, y) on, also for the quads that this frame has drawn so far.
  virtual void Update(int x, int y, const Bitmap& bitmap) = 0;
};

struct Vertex {
  Vec2 position;  // pixels from the top left
  std::uint8_t r, g, b, a;
  Vec2 uv;  // 0 to 1
};

// Draws textured triangles with linear filtering. Consecutive ones that share texture and clip go out in one
// call.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();

  // Null if the card refuses it.
  std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap);
  // The same with texels that are undefined until they are updated.
  std::shared_ptr<Texture> CreateTexture(int width, int height);

  void BeginFrame(Color background);
  // Corners in order round the quad; a triangle repeats one. With no texture it is a flat colour.
  void DrawQuad(const Texture* texture, std::span<const Vertex, 4> corners);
  void SetClip(const std::optional<Rect>& clip);
  // Blurs all that this frame has drawn so far; strength 1.25 is about 6 px at 720 high. The tint multiplies
  // it, as far as its alpha says.
  void Blur(float strength, Color tint);
  // Writes the frame drawn so far as a PNG; false if it cannot.
  bool SaveScreenshot(const std::string& path);
  void Present();

  // Calls made to the card since BeginFrame.
  int DrawCalls() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zorvas::platform

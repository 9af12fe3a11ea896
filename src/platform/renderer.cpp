/*
 * Collects a frame's quads as vertices and batches, and draws them only when the frame is
 * presented, blurred or saved. DrawQuad() goes through Record(), which extends the last batch or
 * starts one; Send() then draws the batches not yet sent. Blur() instead draws the whole record
 * into a small texture, filters it in passes and puts one quad of the result in the record's
 * place. The SDL renderer is not owned here and must outlive the Renderer, whose textures are
 * freed through it.
 */
#include "platform/renderer.h"

#include <SDL_image.h>

#include <array>

#include "platform/sdl.h"

namespace zorvas::platform {
namespace {

// Blurring works on a copy of the frame this many lines high, drawn at twice that and halved.
constexpr int kBlurLines = 180;
// How far apart, in those lines at strength 1, each pass takes its four samples.
constexpr std::array kBlurOffsets{0.4f, 0.64f, 0.88f};

using Quad = std::array<Vertex, 4>;

// The clamp comes first, as a float beyond a byte's range has no defined conversion. 0.5 gives
// 127.5 + 0.5 = 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

Quad WholeTexture(const Rect& area, Color color = {}) {
  const auto corner = [&](Vec2 uv) {
    return Vertex{
        area.min + area.Size() * uv, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a), uv};
  };
  return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

// A texture's line to its renderer, cut when the renderer goes and takes SDL's textures with it.
struct Link {};

// Owns an SDL texture but holds its renderer's link weakly: once that has expired the pointer may
// dangle, so whatever would touch the texture checks the link first.
class CardTexture : public Texture, public std::enable_shared_from_this<CardTexture> {
 public:
  CardTexture(SDL_Texture* texture, Vec2 size, std::weak_ptr<Link> link)
      : texture_(texture), size_(size), link_(std::move(link)) {}
  ~CardTexture() override {
    if (!link_.expired()) SDL_DestroyTexture(texture_);
  }

  Vec2 Size() const override { return size_; }

  void Update(int x, int y, const Bitmap& bitmap) override {
    if (link_.expired() || bitmap.pixels.empty()) return;
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    // The pitch leaves no padding between rows, so `pixels` must hold width * height * 4 bytes.
    SDL_UpdateTexture(texture_, &area, bitmap.pixels.data(), bitmap.width * 4);
  }

  SDL_Texture* Native() const { return link_.expired() ? nullptr : texture_; }

 private:
  SDL_Texture* texture_;
  Vec2 size_;
  std::weak_ptr<Link> link_;
};

// A run of the frame's quads that goes out in one call.
struct Batch {
  // Shared, so that a texture whose last user lets go of it in mid-frame lives until the record is
  // forgotten.
  std::shared_ptr<const CardTexture> texture;
  std::optional<Rect> clip;
  std::size_t firstVertex = 0;
  std::size_t vertexCount = 0;
};

}  // namespace

// A frame is recorded and sent to the card at its end. That lets a blur redirect everything before it into a
// small texture, so frames without one never pay for drawing off screen.
struct Renderer::State {
  SDL_Renderer* card;
  // Declared before the batches and blur textures, so that it is destroyed after them and they can
  // still free their SDL textures.
  std::shared_ptr<Link> link = std::make_shared<Link>();

  Color background;
  std::optional<Rect> clip;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  // Batches before this index have been sent but stay recorded, since a later Blur() must draw
  // them again.
  std::size_t batchesSent = 0;
  int drawCalls = 0;

  std::vector<int> indices;  // the two triangles of quad after quad; the same for every call
  std::shared_ptr<CardTexture> blurSource, blurFront, blurBack;

  Vec2 OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(card, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }

  std::shared_ptr<CardTexture> NewTexture(int width, int height, SDL_TextureAccess access) {
    SDL_Texture* texture = SDL_CreateTexture(card, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<CardTexture>(texture, Vec2{static_cast<float>(width), static_cast<float>(height)},
                                         link);
  }

  void Clear() {
    // Opaque whatever the background's alpha, so that a blur pass fully covers what its target
    // held before.
    SDL_SetRenderDrawColor(card, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(card);
  }

  void Forget() {
    vertices.clear();
    batches.clear();
    batchesSent = 0;
  }

  // Needs at least one quad, as front() is read; Record() leaves no batch without one. The index
  // list only grows: the second quad starts at 6 / 6 * 4 = 4 and adds 4, 5, 6, 4, 6, 7.
  void Draw(const CardTexture* texture, std::span<const Vertex> quads) {
    const std::size_t indexCount = quads.size() / 4 * 6;
    while (indices.size() < indexCount) {
      const int first = static_cast<int>(indices.size() / 6 * 4);
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const Vertex& first = quads.front();
    SDL_RenderGeometryRaw(card, texture ? texture->Native() : nullptr, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.r), sizeof(Vertex), &first.uv.x,
                          sizeof(Vertex), static_cast<int>(quads.size()), indices.data(),
                          static_cast<int>(indexCount), sizeof(int));
    ++drawCalls;
  }

  void Draw(std::span<const Batch> list) {
    for (const Batch& batch : list) {
      SDL_Rect area{};
      if (batch.clip) {
        const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
        const auto [min, max] = *batch.clip;
        // The edges are rounded, not the size, so that clips that touch still do: 10.4 to 20.6
        // becomes 10 to 21, which is 11 wide, though the width of 10.2 would round to 10.
        area = {round(min.x), round(min.y), round(max.x) - round(min.x), round(max.y) - round(min.y)};
        if (SDL_RectEmpty(&area)) continue;
      }
      SDL_RenderSetClipRect(card, batch.clip ? &area : nullptr);
      Draw(batch.texture.get(), std::span(vertices).subspan(batch.firstVertex, batch.vertexCount));
    }
    SDL_RenderSetClipRect(card, nullptr);
  }

  void Send() {
    // Clearing again after a screenshot would wipe the batches it sent, which are not drawn a
    // second time.
    if (batchesSent == 0) Clear();
    Draw(std::span(batches).subspan(batchesSent));
    batchesSent = batches.size();
  }

  void Record(const CardTexture* texture, const std::optional<Rect>& area,
              std::span<const Vertex, 4> corners) {
    // A sent batch must not grow, as Send() would pass over the new corners, so the first quad
    // after a send starts a batch even if texture and clip match. The same test keeps back() off
    // an empty list.
    if (batches.size() == batchesSent || batches.back().texture.get() != texture ||
        batches.back().clip != area) {
      batches.push_back({texture ? texture->shared_from_this() : nullptr, area, vertices.size()});
    }
    batches.back().vertexCount += corners.size();
    for (Vertex corner : corners) {
      // SDL drops the whole call if rounding leaves one coordinate a hair outside the texture.
      corner.uv = {std::clamp(corner.uv.x, 0.f, 1.f), std::clamp(corner.uv.y, 0.f, 1.f)};
      vertices.push_back(corner);
    }
  }

  bool PrepareBlurTextures(Vec2 output) {
    // An output of 1280 x 720 gives 180 * 1280 / 720 = 320, and a source of 640 x 360. The heights
    // are fixed, so only a new width calls for new textures.
    const int width = std::max(1, static_cast<int>(kBlurLines * output.x / output.y));
    if (!blurFront || blurFront->Size().x != width) {
      blurSource = NewTexture(2 * width, 2 * kBlurLines, SDL_TEXTUREACCESS_TARGET);
      blurFront = NewTexture(width, kBlurLines, SDL_TEXTUREACCESS_TARGET);
      blurBack = NewTexture(width, kBlurLines, SDL_TEXTUREACCESS_TARGET);
    }
    return blurSource && blurFront && blurBack;
  }

  // Leaves in `blurFront` the mean of four shifted copies of `source`. An unshifted one fills in the edges.
  void BlurPass(const CardTexture& source, float offset) {
    const Rect whole{{}, blurBack->Size()};
    const Quad base = WholeTexture(whole);
    std::vector<Vertex> quads(base.begin(), base.end());
    float copies = 0;
    // The falling alphas weigh the copies equally: the second at 1/2 leaves two halves, the third
    // at 1/3 cuts those to a third each, and the fourth at 1/4 leaves a quarter each.
    for (Vec2 direction : {Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}}) {
      const Vec2 shift = direction * offset;
      const Quad copy = WholeTexture({whole.min + shift, whole.max + shift}, Color{}.WithAlpha(1 / ++copies));
      quads.insert(quads.end(), copy.begin(), copy.end());
    }
    SDL_SetRenderTarget(card, blurBack->Native());
    Draw(&source, quads);
    // The next pass reads this result and writes the other texture, since a render target cannot
    // be its own source.
    std::swap(blurFront, blurBack);
  }
};

Renderer::Renderer(SDL_Renderer* renderer) : state_(std::make_unique<State>()) {
  state_->card = renderer;
  // Quads without a texture blend by the renderer's mode; textures carry their own.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

std::shared_ptr<Texture> Renderer::CreateTexture(const Bitmap& bitmap) {
  auto texture = CreateTexture(bitmap.width, bitmap.height);
  if (texture) texture->Update(0, 0, bitmap);
  return texture;
}

std::shared_ptr<Texture> Renderer::CreateTexture(int width, int height) {
  return state_->NewTexture(width, height, SDL_TEXTUREACCESS_STATIC);
}

void Renderer::BeginFrame(Color background) {
  state_->Forget();
  state_->background = background;
  state_->clip.reset();
  state_->drawCalls = 0;
}

void Renderer::DrawQuad(const Texture* texture, std::span<const Vertex, 4> corners) {
  // The cast requires a texture that came from CreateTexture().
  state_->Record(static_cast<const CardTexture*>(texture), state_->clip, corners);
}

void Renderer::SetClip(const std::optional<Rect>& clip) { state_->clip = clip; }

// With an empty screen or no blur textures it returns early, and the frame stays sharp.
void Renderer::Blur(float strength, Color tint) {
  State& state = *state_;
  const Rect screen{{}, state.OutputSize()};
  if (screen.Empty() || !state.PrepareBlurTextures(screen.max)) return;

  const Vec2 size = state.blurSource->Size();
  SDL_SetRenderTarget(state.card, state.blurSource->Native());
  // Lets positions and clips recorded in window pixels land in the smaller texture unchanged. It
  // follows the change of target, which resets the scale.
  SDL_RenderSetScale(state.card, size.x / screen.max.x, size.y / screen.max.y);
  state.Clear();
  // This must come before the passes: the quad of an earlier blur reads a texture that they
  // overwrite.
  state.Draw(state.batches);

  const CardTexture* source = state.blurSource.get();
  for (float offset : kBlurOffsets) {
    state.BlurPass(*source, offset * strength);
    source = state.blurFront.get();
  }
  SDL_SetRenderTarget(state.card, nullptr);

  // A tint channel of 0 at alpha 0.4 gives 0.6, and alpha 0 leaves the picture as it is.
  const auto faded = [&](float channel) { return std::lerp(1.f, channel, tint.a); };
  state.Forget();
  // Unclipped, so that it covers the whole screen; the caller's clip stays set for later quads.
  state.Record(source, std::nullopt, WholeTexture(screen, {faded(tint.r), faded(tint.g), faded(tint.b)}));
}

bool Renderer::SaveScreenshot(const std::string& path) {
  state_->Send();
  const Vec2 size = state_->OutputSize();
  const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                                       24, SDL_PIXELFORMAT_RGB24));
  return picture &&
         SDL_RenderReadPixels(state_->card, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                              picture->pitch) == 0 &&
         IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

void Renderer::Present() {
  state_->Send();
  SDL_RenderPresent(state_->card);
  state_->Forget();
}

int Renderer::DrawCalls() const {
  // Waiting batches count as one call each; blur passes were counted as they ran.
  return state_->drawCalls + static_cast<int>(state_->batches.size() - state_->batchesSent);
}

}  // namespace zorvas::platform

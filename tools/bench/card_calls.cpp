/*
 * Intercepts the geometry calls that the linker sends to the wrapper, remembers their renderer
 * and, while a recording is open, copies their data before passing them on unchanged. RecordCalls
 * opens and closes that recording around a callback. Replay, WaitForCard and HideWindow act on the
 * remembered renderer, so something must have been drawn through the wrapper first.
 */
#include "bench/card_calls.h"

#include <utility>

namespace zorvas::bench {
namespace {

SDL_Renderer* lastCard = nullptr;
std::optional<std::vector<CardCall>> recording;

// The stride counts bytes, not elements, so interleaved arrays work too: with a stride of 20,
// index 2 is read 40 bytes after `first`.
template <class T>
const T& At(const void* first, int stride, int index) {
  return *reinterpret_cast<const T*>(static_cast<const char*>(first) + stride * index);
}

}  // namespace

// The linker's names: see CMakeLists.txt.
extern "C" decltype(SDL_RenderGeometryRaw) __real_SDL_RenderGeometryRaw;

extern "C" int __wrap_SDL_RenderGeometryRaw(SDL_Renderer* card, SDL_Texture* texture, const float* xy,
                                            int xyStride, const SDL_Color* color, int colorStride,
                                            const float* uv, int uvStride, int vertexCount,
                                            const void* indices, int indexCount, int indexSize) {
  lastCard = card;
  if (recording) {
    CardCall& call = recording->emplace_back(texture);
    // The clip stays empty when clipping is off, which Replay turns back into a null rectangle.
    if (SDL_RenderIsClipEnabled(card)) SDL_RenderGetClipRect(card, &call.clip.emplace());
    for (int i = 0; i < vertexCount; ++i) {
      call.vertices.push_back({At<SDL_FPoint>(xy, xyStride, i), At<SDL_Color>(color, colorStride, i),
                               At<SDL_FPoint>(uv, uvStride, i)});
    }
    for (int i = 0; i < indexCount; ++i) call.indices.push_back(At<int>(indices, indexSize, i));
  }
  return __real_SDL_RenderGeometryRaw(card, texture, xy, xyStride, color, colorStride, uv, uvStride,
                                      vertexCount, indices, indexCount, indexSize);
}

std::vector<CardCall> RecordCalls(const std::function<void()>& draw) {
  recording.emplace();
  draw();
  // Emptying `recording` here is what ends it; later calls pass through without being copied.
  return *std::exchange(recording, std::nullopt);
}

void Replay(const std::vector<CardCall>& calls) {
  SDL_RenderClear(lastCard);
  for (const auto& [texture, clip, vertices, indices] : calls) {
    SDL_RenderSetClipRect(lastCard, clip ? &*clip : nullptr);
    SDL_RenderGeometry(lastCard, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
  // SDL keeps the clip rectangle from call to call, so the last one would otherwise cut off
  // whatever is drawn next.
  SDL_RenderSetClipRect(lastCard, nullptr);
  SDL_RenderPresent(lastCard);
}

void WaitForCard() {
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(lastCard, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void HideWindow() { SDL_HideWindow(SDL_RenderGetWindow(lastCard)); }

}  // namespace zorvas::bench

/*
 * Arranges rectangles within a texture, cuts sprites out of bitmaps with a border around them, and
 * encodes bitmaps as QOI. Pixels are four bytes each, row after row, with alpha last. CutSprite's
 * border and Pack's padding are separate arguments, and Pack knows nothing of borders: areas must
 * be given at the size of what will be placed in them.
 */
#include "bake/texels.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <stb/stb_rect_pack.h>
#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

namespace zorvas::bake {
namespace {

using Texel = std::array<std::uint8_t, 4>;
constexpr int kAlpha = 3;

// Outside the area, its nearest edge.
Texel TexelAt(const Bitmap& bitmap, const Area& area, int x, int y) {
  // Clamping to the area and not to the bitmap keeps out whatever lies beside the sprite. With an
  // x of 10 and a width of 4, -1 reads column 10 and 6 reads column 13. The area must not be empty
  // and must lie within the bitmap.
  const int column = area.x + std::clamp(x, 0, area.width - 1);
  const int row = area.y + std::clamp(y, 0, area.height - 1);
  Texel texel;
  std::memcpy(texel.data(), &bitmap.pixels[(row * bitmap.width + column) * sizeof(Texel)], sizeof(Texel));
  return texel;
}

// Averages the 3 by 3 block around the texel, weighted by alpha, so that invisible texels add
// nothing. Reds of 200 at alpha 255 and 100 at alpha 85 give 59500 / 340 = 175. The alpha returned
// stays 0: the texel remains invisible and only lends its colour to filtering.
Texel ColourOfNeighbours(const Bitmap& bitmap, const Area& area, int x, int y) {
  int red = 0, green = 0, blue = 0, weight = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const auto [r, g, b, a] = TexelAt(bitmap, area, x + dx, y + dy);
      red += r * a;
      green += g * a;
      blue += b * a;
      weight += a;
    }
  }
  // With nothing visible nearby there is no colour to take, and the mean would divide by zero.
  if (weight == 0) return {};
  const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / weight); };
  return {mean(red), mean(green), mean(blue), 0};
}

}  // namespace

Extent Pack(std::span<Area> areas, Extent limit, int padding) {
  std::vector<stbrp_rect> rects;
  for (const Area& area : areas)
    rects.push_back({.w = area.width + 2 * padding, .h = area.height + 2 * padding});
  // The packer needs as many nodes as the target is wide to place rectangles at any column.
  std::vector<stbrp_node> nodes(limit.width);
  stbrp_context context;
  stbrp_init_target(&context, limit.width, limit.height, nodes.data(), limit.width);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

  Extent used;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const stbrp_rect& rect = rects[i];
    areas[i].x = -1;
    if (!rect.was_packed) continue;
    // The packed rectangle includes the padding. At a padding of 2, an area 30 wide takes 34:
    // placed at 0 it starts at 2 and ends at 32, and a neighbour placed at 34 starts at 36, which
    // leaves 4 between them.
    areas[i].x = rect.x + padding;
    areas[i].y = rect.y + padding;
    used = {std::max(used.width, rect.x + rect.w), std::max(used.height, rect.y + rect.h)};
  }
  return used;
}

Bitmap CutSprite(const Bitmap& from, const Area& source, int border) {
  Bitmap sprite{source.width + 2 * border, source.height + 2 * border};
  sprite.pixels.reserve(sizeof(Texel) * sprite.width * sprite.height);
  // Starts outside the sprite, where TexelAt repeats the edge. A sprite of 16 by 16 with a border
  // of 2 becomes 20 by 20, appended in the row order that Bitmap uses.
  for (int y = -border; y < source.height + border; ++y) {
    for (int x = -border; x < source.width + border; ++x) {
      Texel texel = TexelAt(from, source, x, y);
      if (texel[kAlpha] == 0) texel = ColourOfNeighbours(from, source, x, y);
      sprite.pixels.insert(sprite.pixels.end(), texel.begin(), texel.end());
    }
  }
  return sprite;
}

std::string EncodeQoi(const Bitmap& bitmap) {
  const qoi_desc description{static_cast<unsigned>(bitmap.width), static_cast<unsigned>(bitmap.height),
                             sizeof(Texel), QOI_SRGB};
  int size = 0;
  // The encoder allocates with malloc, so the buffer is released with free, also if making the
  // string throws.
  const std::unique_ptr<void, void (*)(void*)> bytes(qoi_encode(bitmap.pixels.data(), &description, &size),
                                                     std::free);
  if (!bytes) throw std::bad_alloc();
  return {static_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

}  // namespace zorvas::bake

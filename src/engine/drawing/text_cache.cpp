/*
 * Draws each distinct line of text once and packs the images into one shared texture, left to
 * right in rows. Get renders and calls Place only for a key it has not met, and Place moves the
 * pen along. When the texture has no room left, StartAfresh swaps in a new one and forgets every
 * entry. The old texture stays in retired_, so entries handed out earlier in the frame still draw.
 */
#include "engine/drawing/text_cache.h"

#include <algorithm>

#include "engine/world.h"

namespace zorvas {
namespace {

constexpr int kGap = 2;

// Transparent white, so that filtering at a line's edge does not darken it.
platform::Bitmap Blank(int width, int height) {
  platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 255)};
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 0;
  return bitmap;
}

}  // namespace

platform::Fonts& TheFonts() {
  static platform::Fonts fonts;
  return fonts;
}

TextCache::Entry TextCache::Get(const std::string& line, int size, int outline, const std::string& fontFile) {
  auto key = std::tuple(line, size, outline, fontFile);
  if (const auto known = entries_.find(key); known != entries_.end()) return known->second;
  const Entry entry = Place(TheFonts().Render(line, size, outline, fontFile));
  // Stored only once Place has returned, since Place may clear the map on the way.
  return entries_[std::move(key)] = entry;
}

TextCache::Entry TextCache::Place(const platform::LineImage& image) {
  const platform::Bitmap& bitmap = image.bitmap;
  if (bitmap.pixels.empty()) return {};
  if (penX_ + bitmap.width > width_) {
    penX_ = kGap;
    penY_ += std::exchange(rowHeight_, 0) + kGap;
  }
  // Also true for the first line with pixels, as width_ and height_ start at 0; that creates the
  // texture.
  if (penX_ + bitmap.width > width_ || penY_ + bitmap.height > height_) {
    // As much as the screen holds any screen's words, outlines included.
    const Vec2 screen = World::Current().ScreenSize();
    StartAfresh(std::max(static_cast<int>(screen.x), bitmap.width) + kGap,
                std::max(static_cast<int>(screen.y), bitmap.height) + kGap);
  }
  if (!texture_) return {};

  texture_->Update(penX_, penY_, bitmap);
  const Vec2 corner{static_cast<float>(penX_), static_cast<float>(penY_)};
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  penX_ += bitmap.width + kGap;
  rowHeight_ = std::max(rowHeight_, bitmap.height);
  return {texture_.get(), {corner, corner + size}, image.origin};
}

void TextCache::StartAfresh(int width, int height) {
  retired_.push_back(std::exchange(texture_, renderer_.CreateTexture(Blank(width, height))));
  entries_.clear();
  width_ = width;
  height_ = height;
  penX_ = penY_ = kGap;
  rowHeight_ = 0;
}

}  // namespace zorvas

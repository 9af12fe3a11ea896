/*
 * Keeps decoded pictures and rendered lines of text as textures. Get loads what it has not seen
 * yet and marks the entry as used in this frame. Small images are packed together on shared
 * sheets; large ones, the backdrops, are kept apart and stay until Clear. Places on a sheet are
 * not given back singly, so BeginFrame empties the sheets as a whole when too little of them is in
 * use. An entry must therefore not be held on to across BeginFrame or Clear.
 */
#include "engine/drawing/picture_cache.h"

#include <optional>
#include <utility>

#include "platform/log.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace zorvas {
namespace {

// Holds a fully upgraded kitchen.
constexpr int kSheetSide = 2048;
// A long level overflows it by a little, as guest after guest comes in, so further sheets are narrow.
constexpr int kOverflowWidth = 512;
constexpr int kMostSharedTexels = 150 * 1000;
// One sheet for backdrops is used scene after scene: without a graphics card, a new texture for each would
// leave the heap full of holes. The title screen, whose pictures are smaller, starts sooner without it.
constexpr int kSceneryWidth = 2816;
constexpr int kSceneryFromTexels = 1000 * 1000;

// 500 by 300 texels are just 150,000 and still go on a sheet; 500 by 301 do not. The test of the
// longer side makes sure that what is left fits a sheet's height.
bool IsBackdrop(int width, int height) {
  return std::max(width, height) > kSheetSide || width * height > kMostSharedTexels;
}

Vec2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Rect Inside(Vec2 corner, Vec2 size, float border) {
  return {corner + Vec2{border, border}, corner + size - Vec2{border, border}};
}

}  // namespace

// The packer keeps pointers into itself and into the nodes, so a Sheet must not be moved; its
// owners hold it by unique_ptr.
class PictureCache::Sheet {
 public:
  Sheet(platform::Renderer& renderer, int width)
      : texture_(renderer.CreateTexture(width, kSheetSide)), nodes_(width) {
    Empty();
  }

  // Only the packer starts over. The texture is kept, and its old texels stay until new ones are
  // written over them. One node per texel of width lets the packer place widths exactly.
  void Empty() {
    const int width = static_cast<int>(nodes_.size());
    stbrp_init_target(&packer_, width, kSheetSide, nodes_.data(), width);
  }

  std::optional<Place> Reserve(int width, int height) {
    stbrp_rect rect{.w = width, .h = height};
    if (!stbrp_pack_rects(&packer_, &rect, 1)) return std::nullopt;
    return Place{texture_.get(), rect.x, rect.y};
  }

 private:
  std::shared_ptr<platform::Texture> texture_;
  std::vector<stbrp_node> nodes_;
  stbrp_context packer_;
};

platform::Fonts& TheFonts() {
  static platform::Fonts fonts;
  return fonts;
}

PictureCache::PictureCache(platform::Renderer& renderer) : renderer_(renderer) {}

PictureCache::~PictureCache() = default;

void PictureCache::BeginFrame() {
  // With 6 million texels held, a last frame that drew under 3 million empties the sheets, and
  // what is still needed is loaded again. A single sheet is left alone, as there is no further one
  // to free.
  if (sheets_.size() > 1 && texelsDrawn_ < texelsHeld_ / 2) EmptySheets();
  texelsDrawn_ = 0;
  ++frame_;
}

// The entries go together with the backdrop textures, as they point to them. The scenery sheet
// keeps its texture for the next scene.
void PictureCache::Clear() {
  EmptySheets();
  pictures_.clear();
  lines_.clear();
  backdrops_.clear();
  if (scenery_) scenery_->Empty();
}

void PictureCache::EmptySheets() {
  // Backdrops are not on these sheets, so their entries remain valid.
  const auto onSheet = [](const auto& cached) { return !cached.second.backdrop; };
  std::erase_if(pictures_, onSheet);
  std::erase_if(lines_, onSheet);
  texelsHeld_ = 0;
  if (sheets_.empty()) return;
  sheets_.resize(1);
  sheets_.front()->Empty();
}

const PictureCache::Entry& PictureCache::Get(const std::shared_ptr<const Picture>& picture) {
  const auto [cached, added] = pictures_.try_emplace(picture);
  // An entry that failed is kept as well, so a broken picture is not decoded again for each frame.
  if (added) cached->second = Load(*picture);
  return Use(cached->second);
}

const PictureCache::Entry& PictureCache::Get(const std::string& line, int size, int outline,
                                             const std::string& fontFile) {
  const auto key = std::tie(line, size, outline, fontFile);
  auto cached = lines_.find(key);
  if (cached == lines_.end()) {
    platform::LineImage image = TheFonts().Render(line, size, outline, fontFile);
    cached = lines_.emplace(key, Load(PictureOf(std::move(image.bitmap)))).first;
    // Load has set the origin to the image's corner on the sheet; this moves it to the pen's
    // position, which DrawLine counts from.
    cached->second.origin += image.origin;
  }
  return Use(cached->second);
}

const PictureCache::Entry& PictureCache::Use(Entry& entry) {
  // Counts an entry once a frame, however often it is drawn. Backdrops are left out because
  // texelsHeld_ does not include them either.
  if (std::exchange(entry.lastFrame, frame_) != frame_ && !entry.backdrop) {
    texelsDrawn_ += entry.texels.Size().x * entry.texels.Size().y;
  }
  return entry;
}

PictureCache::Entry PictureCache::Load(const Picture& picture) {
  Entry entry;
  Place place;
  const bool whole = picture.decode([&](const platform::Bitmap& strip, int top, int height) {
    // The first strip already comes with the full height, so the place for the whole picture is
    // reserved before any texels are written.
    if (top == 0) {
      entry.backdrop = IsBackdrop(strip.width, height);
      place = entry.backdrop ? ReserveForBackdrop(strip.width, height) : ReserveOnSheet(strip.width, height);
      entry.origin = Point(place.x, place.y);
      entry.texels = Inside(entry.origin, Point(strip.width, height), picture.border);
    }
    if (place.texture) place.texture->Update(place.x, place.y + top, strip);
  });
  // Set only if decoding got to the end, so a picture that breaks off halfway is not shown in
  // part.
  if (whole) entry.texture = place.texture;
  if (!entry.texture) {
    Log("A picture could not be loaded");
    ++failures_;
  }
  return entry;
}

PictureCache::Place PictureCache::ReserveForBackdrop(int width, int height) {
  // The scenery sheet is made when the first picture of that size comes, such as 1280 by 800 with
  // 1,024,000 texels. From then on smaller backdrops use it too.
  if (!scenery_ && width * height >= kSceneryFromTexels)
    scenery_ = std::make_unique<Sheet>(renderer_, kSceneryWidth);
  if (const auto place = scenery_ ? scenery_->Reserve(width, height) : std::nullopt) return *place;
  // Without a scenery sheet, or when it is full, the picture gets a texture of its own.
  return {backdrops_.emplace_back(renderer_.CreateTexture(width, height)).get()};
}

PictureCache::Place PictureCache::ReserveOnSheet(int width, int height) {
  texelsHeld_ += width * height;
  // Tries the sheets in order and adds one after the last. This ends, because a new sheet is at
  // least as wide as the picture, and IsBackdrop has kept out those that are too tall.
  for (std::size_t index = 0;; ++index) {
    if (index == sheets_.size()) {
      const int sheetWidth = index == 0 ? kSheetSide : std::max(width, kOverflowWidth);
      sheets_.push_back(std::make_unique<Sheet>(renderer_, sheetWidth));
    }
    if (const auto place = sheets_[index]->Reserve(width, height)) return *place;
  }
}

}  // namespace zorvas

#include "bake/atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/jobs.h"
#include "bake/sheet.h"

namespace zorvas::bake {
namespace {

// Art is drawn for 720 lines and baked for 1080.
constexpr double kTexelsPerArtPixel = 1.5;
constexpr int kPadding = 2;
// Tall, because a group that spills onto a second page costs a draw call at every change between the two.
constexpr Extent kPage{2048, kMaxTextureSide};
// A sprite this large would leave more of a shared page empty than it saves.
constexpr int kBackdropTexels = 1500 * 1000;
// The most that the rasteriser draws.
constexpr int kMaxCanvasSide = 32767;

// A sheet with all its symbols drawn side by side in one picture.
struct DrawnSheet {
  Sheet sheet;
  std::vector<Area> areas;  // of each symbol
  Path png;
};

struct Sprite {
  std::string name;
  const Symbol* symbol;
  const Bitmap* picture;
  Area inPicture;
  Area onPage;
};

Area TexelSize(const Symbol& symbol) {
  const double width = symbol.box[2], height = symbol.box[3];
  const double largestScale = (kMaxTextureSide - 2 * kPadding) / std::max(width, height);
  const double scale = std::min(kTexelsPerArtPixel * symbol.zoom, largestScale);
  const auto texels = [&](double length) {
    return std::max(1, static_cast<int>(std::lround(length * scale)));
  };
  return {0, 0, texels(width), texels(height)};
}

DrawnSheet Draw(Workspace& workspace, const std::string& name) {
  DrawnSheet drawn{Sheet::Read(workspace.SourcePath(name))};
  const Sheet& sheet = drawn.sheet;
  if (sheet.symbols.empty()) return drawn;

  int width = kPage.width;
  std::vector<Area*> areas;
  for (const Symbol& symbol : sheet.symbols) drawn.areas.push_back(TexelSize(symbol));
  for (Area& area : drawn.areas) {
    areas.push_back(&area);
    width = std::max(width, area.width + 2 * kPadding);
  }
  const Extent canvas = Pack(areas, {width, kMaxCanvasSide}, kPadding);

  std::string elements;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (areas[i]->x < 0) throw BakeError("{}: holds too much for one sheet", sheet.file.string());
    elements += sheet.symbols[i].Draw(*areas[i]);
  }
  const std::string document = sheet.Document(canvas, elements);
  const auto rasterise = [&](const Path& entry) { Rasterise(sheet.file, document, entry / "sheet.png"); };
  drawn.png = workspace.Cached(document, rasterise) / "sheet.png";
  return drawn;
}

bool IsBackdrop(const Sprite& sprite) {
  const Area& area = sprite.inPicture;
  return area.width + 2 * kPadding > kPage.width || area.width * area.height > kBackdropTexels;
}

// Takes a page's worth of sprites out of `waiting`, draws them and notes where they are in `index`.
Bitmap FillPage(std::vector<Sprite>& waiting, nlohmann::json& index) {
  const bool alone = IsBackdrop(waiting.front());
  std::vector<Area*> areas;
  for (Sprite& sprite : waiting) {
    sprite.onPage = {-1, 0, sprite.inPicture.width, sprite.inPicture.height};
    if (alone ? areas.empty() : !IsBackdrop(sprite)) areas.push_back(&sprite.onPage);
  }
  const auto [width, height] =
      Pack(areas, alone ? Extent{kMaxTextureSide, kMaxTextureSide} : kPage, kPadding);

  Bitmap page{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  for (const Sprite& sprite : waiting) {
    const Area& area = sprite.onPage;
    if (area.x < 0) continue;
    CopySprite(*sprite.picture, sprite.inPicture, page, area, kPadding);
    nlohmann::json& entry = index["sprites"][sprite.name];
    entry["page"] = index["pages"].size();
    entry["rect"] = std::array{area.x, area.y, area.width, area.height};
    entry["box"] = sprite.symbol->box;
    if (sprite.symbol->slice) entry["slice"] = *sprite.symbol->slice;
  }
  std::erase_if(waiting, [](const Sprite& sprite) { return sprite.onPage.x >= 0; });
  return page;
}

std::string SpriteName(const std::string& folder, const Sheet& sheet, const Symbol& symbol) {
  return fmt::format("{}/{}/{}", folder.substr(folder.find('/') + 1), sheet.file.stem().string(), symbol.id);
}

void WriteAtlas(const std::string& folder, const std::vector<DrawnSheet>& sheets, const Path& entry) {
  std::vector<Bitmap> pictures(sheets.size());
  std::vector<Sprite> waiting;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const auto& [sheet, areas, png] = sheets[i];
    std::optional<Bitmap> picture = platform::DecodeImage(ReadBytes(png), kMaxCanvasSide);
    if (!picture) throw BakeError("{}: is damaged; delete its folder", png.string());
    pictures[i] = std::move(*picture);
    for (std::size_t s = 0; s < areas.size(); ++s) {
      waiting.push_back(
          {SpriteName(folder, sheet, sheet.symbols[s]), &sheet.symbols[s], &pictures[i], areas[s]});
    }
  }

  nlohmann::json index{{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
  while (!waiting.empty()) {
    const std::string page = fmt::format("{}.qoi", index["pages"].size());
    WriteBytes(entry / page, EncodeQoi(FillPage(waiting, index)));
    index["pages"].push_back(folder + "/" + page);
  }
  WriteBytes(entry / "atlas.json", index.dump());
}

// The name of a sheet's picture stands for all its shapes; this adds what does not show in it.
std::string Describe(const std::string& folder, const std::vector<DrawnSheet>& sheets) {
  std::string text = folder;
  for (const auto& [sheet, areas, png] : sheets) {
    text += png.parent_path().filename();
    for (const Symbol& symbol : sheet.symbols) {
      text +=
          SpriteName(folder, sheet, symbol) + (symbol.slice ? nlohmann::json(*symbol.slice).dump() : "\n");
    }
  }
  return text;
}

}  // namespace

void BakeAtlas(Workspace& workspace, const std::string& folder, const std::vector<std::string>& sheetNames) {
  std::vector<DrawnSheet> sheets(sheetNames.size());
  std::vector<Job> jobs;
  for (std::size_t i = 0; i < sheets.size(); ++i)
    jobs.push_back([&, i] { sheets[i] = Draw(workspace, sheetNames[i]); });
  RunAll(jobs);
  std::erase_if(sheets, [](const DrawnSheet& drawn) { return drawn.areas.empty(); });

  const Path atlas = workspace.Cached(Describe(folder, sheets),
                                      [&](const Path& entry) { WriteAtlas(folder, sheets, entry); });
  for (const Path& file : std::filesystem::directory_iterator(atlas))
    workspace.Publish(folder / file.filename(), file);
}

}  // namespace zorvas::bake

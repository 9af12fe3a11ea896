/*
 * Draws all symbols of a sheet in one picture, cuts it into sprites and lists them in an index.
 * Symbols first get a size in texels, then Pack gives them places, and the cut sprites are stored
 * under the symbol's position in the sheet. BakeSheet finds them again by that position, so both
 * must walk the symbols in the same order. Sheets are baked as separate jobs, and their entries
 * are merged once the jobs have run.
 */
#include "bake/atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/jobs.h"
#include "bake/sheet.h"
#include "engine/content/sprite.h"

namespace zorvas::bake {
namespace {

// Art is drawn for 720 lines and baked for 1080.
constexpr double kTexelsPerArtPixel = 1.5;
constexpr int kPadding = 2;
constexpr int kLeastCanvasWidth = 2048;
// The most that the rasteriser draws.
constexpr int kMaxCanvasSide = 32767;

Area TexelSize(const Symbol& symbol) {
  const double width = symbol.box[2], height = symbol.box[3];
  // Caps the scale so that the longer side, with padding on both sides, stays within
  // kMaxTextureSide. Below the cap, a 100 by 40 box at zoom 1 becomes 150 by 60 texels.
  const double largestScale = (kMaxTextureSide - 2 * kPadding) / std::max(width, height);
  const double scale = std::min(kTexelsPerArtPixel * symbol.zoom, largestScale);
  const auto texels = [&](double length) {
    return std::max(1, static_cast<int>(std::lround(length * scale)));
  };
  return {0, 0, texels(width), texels(height)};
}

// Draws all the symbols side by side in one picture, and answers the folder of the sprites cut from it.
Path DrawSprites(Workspace& workspace, const Sheet& sheet) {
  int width = kLeastCanvasWidth;
  std::vector<Area> areas;
  for (const Symbol& symbol : sheet.symbols) {
    areas.push_back(TexelSize(symbol));
    width = std::max(width, areas.back().width + 2 * kPadding);
  }
  const Extent canvas = Pack(areas, {width, kMaxCanvasSide}, kPadding);

  std::string elements;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    // A negative x after packing marks an area that found no place, and then the whole sheet
    // fails.
    if (areas[i].x < 0) throw BakeError("{}: holds too much for one sheet", sheet.file.string());
    elements += sheet.symbols[i].Draw(areas[i]);
  }
  const std::string document = sheet.Document(canvas, elements);
  // The border changes the cut sprites but is not part of the document, so it has to be in the
  // cache key as well.
  return workspace.Cached(fmt::format("border {}\n{}", kBakedBorder, document), [&](const Path& entry) {
    const Path png = entry / "sheet.png";
    Rasterise(sheet.file, document, png);
    const std::optional<Bitmap> picture = platform::DecodeImage(ReadBytes(png), kMaxCanvasSide);
    if (!picture) throw BakeError("{}: cannot be drawn", sheet.file.string());
    std::filesystem::remove(png);
    for (std::size_t i = 0; i < areas.size(); ++i) {
      WriteBytes(entry / std::to_string(i), EncodeQoi(CutSprite(*picture, areas[i], kBakedBorder)));
    }
  });
}

// Answers the sheet's entries of the index.
nlohmann::json BakeSheet(Workspace& workspace, const std::string& folder, const std::string& sheetName) {
  auto entries = nlohmann::json::object();
  const Sheet sheet = Sheet::Read(workspace.SourcePath(sheetName));
  if (sheet.symbols.empty()) return entries;

  const Path sprites = DrawSprites(workspace, sheet);
  for (std::size_t i = 0; i < sheet.symbols.size(); ++i) {
    const Symbol& symbol = sheet.symbols[i];
    const std::string path = fmt::format("{}/{}/{}", folder, sheet.file.stem().string(), symbol.id);
    workspace.Publish(path + ".qoi", sprites / std::to_string(i));
    // The index key drops the first folder: symbol "coin" of shop.svg in "art/ui" is published as
    // "art/ui/shop/coin.qoi" and listed as "ui/shop/coin".
    nlohmann::json& entry = entries[path.substr(path.find('/') + 1)];
    entry["box"] = symbol.box;
    if (symbol.slice) entry["slice"] = *symbol.slice;
  }
  return entries;
}

}  // namespace

void BakeAtlas(Workspace& workspace, const std::string& folder, const std::vector<std::string>& sheetNames) {
  // Sized before the jobs start, so that each job fills its own element and the vector never
  // moves.
  std::vector<nlohmann::json> sheets(sheetNames.size());
  std::vector<Job> jobs;
  for (std::size_t i = 0; i < sheets.size(); ++i)
    jobs.push_back([&, i] { sheets[i] = BakeSheet(workspace, folder, sheetNames[i]); });
  RunAll(jobs);

  nlohmann::json index{{"sprites", nlohmann::json::object()}};
  // Merged in the order of the names, not in the order the jobs end; for a key given twice, the
  // later sheet wins.
  for (const nlohmann::json& entries : sheets) index["sprites"].update(entries);
  const std::string text = index.dump();
  const auto write = [&](const Path& entry) { WriteBytes(entry / "atlas.json", text); };
  workspace.Publish(folder + "/atlas.json", workspace.Cached(text, write) / "atlas.json");
}

}  // namespace zorvas::bake

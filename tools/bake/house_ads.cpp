/*
 * Turns each ad sheet into JPEG pictures, one for every pair of symbol and size bucket, and an
 * adinfo.xml that gives the clickable regions in the pixels of each picture. Pictures and regions
 * go through the same scaling, which keeps them aligned. An ad is built in a cache entry first,
 * then its files are copied to the served folder where they differ.
 */
#include "bake/house_ads.h"

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "bake/jobs.h"
#include "bake/sheet.h"
#include "platform/files.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace zorvas::bake {
namespace {

constexpr const char* kDrawings = "art/promo/games.svg";
constexpr int kJpegQuality = 88;

// The length in pixels that a picture's shorter side gets, and the suffix that names it in files
// and attributes.
struct Bucket {
  const char* name;
  int shortSide;
};
constexpr Bucket kBuckets[] = {{"l", 240}, {"m", 400}, {"h", 600}, {"x", 750}, {"xh", 1080}};

// One of an ad's ten pictures.
struct Cut {
  // Refers into the sheet's symbols, so a cut is valid only while that sheet lives and its symbols
  // stay unchanged.
  const Symbol& symbol;
  Bucket bucket;

  bool IsLandscape() const { return symbol.id == "landscape"; }
  // Scales by the shorter side of the box: in a 720 by 1280 box at bucket "l", 720 becomes 240 and
  // 1280 becomes 427.
  int Scaled(double length) const {
    return std::lround(length * bucket.shortSide / std::min(symbol.box[2], symbol.box[3]));
  }
};

void WriteJpeg(const Sheet& sheet, const Cut& cut, const Path& folder) {
  const Path png =
      folder / fmt::format("image_{}{}.png", cut.IsLandscape() ? "landscape_" : "", cut.bucket.name);
  const Extent size{cut.Scaled(cut.symbol.box[2]), cut.Scaled(cut.symbol.box[3])};
  Rasterise(sheet.file, sheet.Document(size, cut.symbol.Draw({0, 0, size.width, size.height})), png);
  const std::optional<Bitmap> bitmap = platform::DecodeImage(ReadBytes(png));
  // The PNG is only a step on the way, and everything left in the folder would be copied to the
  // served ad.
  remove(png);
  const Path jpeg = Path(png).replace_extension(".jpg");
  if (!bitmap ||
      !stbi_write_jpg(jpeg.c_str(), size.width, size.height, 4, bitmap->pixels.data(), kJpegQuality)) {
    throw BakeError("{}: {} cannot be written", sheet.file.string(), jpeg.filename().string());
  }
}

// The sheet's <event> elements, with their regions scaled to every picture.
std::string Describe(const Sheet& sheet, const std::vector<Cut>& cuts) {
  pugi::xml_document source, description;
  source.load_file(sheet.file.c_str());
  pugi::xml_node root = description.append_child("b");
  for (const pugi::xml_node given : source.document_element().child("metadata").children("event")) {
    pugi::xml_node event = root.append_child("event");
    event.append_copy(given.attribute("click"));
    event.append_attribute("color") = "#ffffff";
    event.append_attribute("al") = 0;
    for (const Cut& cut : cuts) {
      // The attribute is named after the symbol's id and holds x, y, width and height separated by
      // spaces. A missing attribute reads as empty text, so it is refused like a malformed one.
      std::istringstream region(given.attribute(cut.symbol.id.c_str()).value());
      double x, y, width, height;
      if (!(region >> x >> y >> width >> height)) {
        throw BakeError("{}: an event needs four numbers in \"{}\"", sheet.file.string(), cut.symbol.id);
      }
      // The landscape picture of bucket "xh" gets the attribute "lrectxh", and the other
      // orientation gets "rectxh".
      event.append_attribute(fmt::format("{}rect{}", cut.IsLandscape() ? "l" : "", cut.bucket.name).c_str()) =
          fmt::format("{},{},{},{}", cut.Scaled(x), cut.Scaled(y), cut.Scaled(width), cut.Scaled(height))
              .c_str();
    }
  }
  std::ostringstream text;
  description.save(text);
  return text.str();
}

// Leaves a target with equal bytes untouched, so its modification time changes only with its
// content.
void CopyIfChanged(const Path& from, const Path& to) {
  const std::string bytes = ReadBytes(from);
  create_directories(to.parent_path());
  if (platform::ReadFile(to).bytes != bytes) WriteBytes(to, bytes);
}

void BakeAd(Workspace& workspace, const std::string& name, const Path& target) {
  Sheet sheet = Sheet::Read(workspace.SourcePath(name));
  // Adds the shared drawings to the ad's own definitions, so that its symbols can use both.
  sheet.definitions += Sheet::Read(workspace.SourcePath(kDrawings)).definitions;
  std::vector<Cut> cuts;
  for (const Symbol& symbol : sheet.symbols) {
    for (const Bucket& bucket : kBuckets) cuts.push_back({symbol, bucket});
  }

  // The added definitions are part of the key, so a change to the shared drawings bakes the ad
  // again even when its own sheet is the same.
  const Path entry = workspace.Cached(workspace.Read(name) + sheet.definitions, [&](const Path& folder) {
    WriteBytes(folder / "adinfo.xml", Describe(sheet, cuts));
    std::vector<Job> jobs;
    for (const Cut& cut : cuts) jobs.push_back([&] { WriteJpeg(sheet, cut, folder); });
    RunAll(jobs);
  });
  for (const std::string& file : platform::ListFiles(entry)) CopyIfChanged(entry / file, target / file);
}

}  // namespace

void BakeHouseAds(Workspace& workspace, const Path& output) {
  const Path served = output / "www/HouseAdsNew";
  std::vector<Job> jobs;
  for (const Path name : workspace.Sources("house-ads")) {
    // The loop variable is a fresh copy in each round, so the job needs its own copy of the name.
    if (IsSheet(name)) jobs.push_back([&, name] { BakeAd(workspace, name, served / name.stem()); });
    // XML files are copied at once, outside the jobs, and keep their file name under "Version1".
    if (name.extension() == ".xml")
      CopyIfChanged(workspace.SourcePath(name), served / "Version1" / name.filename());
  }
  RunAll(jobs);
}

}  // namespace zorvas::bake

/*
 * Lays out the symbols of each sheet in captioned rows, draws each sheet to its own picture, and
 * stacks those pictures into one. The parts and the stacked picture are made in a scratch folder,
 * and the result is copied to its target at the end.
 */
#include "bake/contact_sheet.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "bake/jobs.h"
#include "bake/sheet.h"
#include "platform/files.h"

namespace zorvas::bake {
namespace {

constexpr int kWidth = 1800;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 16;
constexpr int kCaptionLetterWidth = 7;

struct Rows {
  std::string elements;
  int height;
};

// SVG places text by its baseline, so the font size of 12 is added to the top edge. CDATA lets
// names hold characters such as "&" unescaped.
std::string Caption(int x, int top, const std::string& text) {
  return fmt::format(R"(<text x="{}" y="{}" font-size="12" stroke="none"><![CDATA[{}]]></text>)", x, top + 12,
                     text);
}

Rows LayOut(const Sheet& sheet) {
  std::string elements = Caption(kGap, 0, sheet.file.filename());
  int x = kGap, y = kCaptionHeight, bottom = y;
  for (const Symbol& symbol : sheet.symbols) {
    // Wide symbols shrink to fit between the side gaps and small ones are never enlarged: a box
    // 3560 wide gets scale 0.5, from 1780 / 3560.
    const double scale = std::min(1.0, (kWidth - 2 * kGap) / symbol.box[2]);
    const int width = static_cast<int>(std::ceil(symbol.box[2] * scale));
    const int height = static_cast<int>(std::ceil(symbol.box[3] * scale));
    // A cell is at least as wide as its caption is estimated to be, so an id of 20 letters takes
    // 140 even under a narrow sprite.
    const int cell = std::max(width, static_cast<int>(symbol.id.size()) * kCaptionLetterWidth);
    // A cell that would cross the right edge starts a new row: at x 1700, a cell of 150 would end
    // at 1850, past 1800.
    if (x + cell > kWidth) {
      x = kGap;
      y = bottom;
    }
    elements += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#d9c7ae" stroke="none"/>)", x,
                            y, width, height);
    elements += symbol.Draw({x, y, width, height}) + Caption(x, y + height, symbol.id);
    x += cell + kGap;
    // Keeps the lowest edge so far, so that the next row clears the tallest cell above it.
    bottom = std::max(bottom, y + height + kCaptionHeight + kGap);
  }
  return {elements, bottom};
}

// Each sheet is drawn by itself first, because two of them may give one id to different shapes.
void Compose(const Path& folder, const Path& scratch, const Path& png) {
  std::vector<Job> jobs;
  std::string images;
  int height = kGap;
  for (const std::string& name : platform::ListFiles(folder)) {
    if (!IsSheet(name)) continue;
    const Sheet sheet = Sheet::Read(folder / name);
    const Rows rows = LayOut(sheet);
    const std::string part = fmt::format("{}.png", jobs.size());
    // Captures by value, because the sheet, rows and part name are gone by the time the job runs.
    jobs.push_back([=] {
      Rasterise(sheet.file, sheet.Document({kWidth, rows.height}, rows.elements), scratch / part);
    });
    images +=
        fmt::format(R"(<image href="{}" y="{}" width="{}" height="{}"/>)", part, height, kWidth, rows.height);
    height += rows.height;
  }
  if (jobs.empty()) throw BakeError("{}: holds no sheets", folder.string());
  // The parts must exist before the final drawing, which refers to them by file name.
  RunAll(jobs);

  const std::string paper = R"(<rect width="100%" height="100%" fill="#eee4d4" stroke="none"/>)";
  Rasterise(folder, Sheet{}.Document({kWidth, height}, paper + images), scratch / "all.png");
  WriteBytes(png, ReadBytes(scratch / "all.png"));
}

}  // namespace

void WriteContactSheet(const Path& folder, const Path& png) {
  std::string scratch = std::filesystem::temp_directory_path() / "zorvas-sheet-XXXXXX";
  if (!mkdtemp(scratch.data())) throw BakeError("{}: cannot be written", scratch);
  // A shared_ptr calls its deleter even for a null pointer, so the scratch folder is deleted on
  // return and also when Compose throws.
  const std::shared_ptr<void> cleanUp(nullptr, [&](void*) { platform::DeleteFolder(scratch); });
  Compose(absolute(folder).lexically_normal(), scratch, png);
}

}  // namespace zorvas::bake

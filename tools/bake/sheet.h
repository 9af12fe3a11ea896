#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bake/texels.h"
#include "bake/workspace.h"

namespace zorvas::bake {

// One sprite of a sheet.
struct Symbol {
  std::string id;
  std::array<double, 4> box;  // the viewBox
  std::optional<std::array<double, 4>> slice;
  double zoom = 1;
  std::string shapes;  // as SVG

  // An element that draws the symbol stretched over `area`.
  std::string Draw(const Area& area) const;
};

// One SVG file of sprites.
struct Sheet {
  // Throws a BakeError that names the file and the symbol at fault.
  static Sheet Read(const Path& file);

  // A whole SVG document in which `elements` may use the sheet's definitions.
  std::string Document(Extent size, const std::string& elements) const;

  Path file;
  std::string definitions;  // the shared ones, then its own
  std::vector<Symbol> symbols;
};

// An SVG file that holds sprites and not shared definitions.
bool IsSheet(const Path& file);

// Draws an SVG document into a PNG file; `source` is the file to blame.
void Rasterise(const Path& source, const std::string& document, const Path& png);

}  // namespace zorvas::bake

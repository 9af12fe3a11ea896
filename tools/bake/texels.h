#pragma once

#include <span>
#include <string>

#include "platform/renderer.h"

namespace zorvas::bake {

using platform::Bitmap;
using platform::kMaxTextureSide;

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Extent {
  int width = 0;
  int height = 0;
};

// Places as many of the areas as fit within `limit`, `padding` clear of its edges and twice that of each
// other. Returns the part of `limit` that was used; the areas left out get an x of -1.
Extent Pack(std::span<Area> areas, Extent limit, int padding);

// Cuts a sprite out so that filtering finds nothing foreign near it: its edges are repeated over a border,
// and transparent texels take the colour of their visible neighbours.
Bitmap CutSprite(const Bitmap& from, const Area& source, int border);

// QOI is lossless like PNG and decodes several times faster, which a change of scene needs.
std::string EncodeQoi(const Bitmap& bitmap);

}  // namespace zorvas::bake

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/renderer.h"

namespace zorvas::platform {

struct LineMetrics {
  float width = 0;
  bool complete = true;  // every character has a glyph in some font
};

// One line as white pixels (also where transparent), to be tinted when drawn.
struct LineImage {
  Bitmap bitmap;
  Vec2 origin;  // where the line's baseline starts in the bitmap
};

// Shapes single lines of UTF-8. Each run of text falls back to whichever font covers its script: Latin and
// Cyrillic, or Devanagari. Needs no window.
//
// `fontFile` names a font to try first; empty means just the two defaults. `size` is the em in pixels; the
// fonts are matched so that both scripts look equally large.
class Fonts {
 public:
  // Throws std::runtime_error naming a default font that is not installed.
  Fonts();
  ~Fonts();

  LineMetrics Measure(std::string_view line, int size, const std::string& fontFile = {});
  // With an `outline` in pixels, the glyphs are grown by that much; draw it under the plain line.
  LineImage Render(std::string_view line, int size, int outline = 0, const std::string& fontFile = {});

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zorvas::platform

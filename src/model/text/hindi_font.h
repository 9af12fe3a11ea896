#pragma once

#include "engine/ui/text.h"

namespace zorvas {

struct HindiFont {
  Font font;
  // It draws converted text; otherwise it takes Devanagari as it is.
  bool krutiDev = false;
};

// What "hindi" in the configuration names. Text and font must agree, so a missing file or an unknown encoding
// is logged and gives the default Unicode font.
HindiFont ConfiguredHindiFont();

}  // namespace zorvas

#pragma once

#include "bake/workspace.h"

namespace zorvas::bake {

// Draws every sprite of an art folder, with its name, into one PNG file.
void WriteContactSheet(const Path& folder, const Path& png);

}  // namespace zorvas::bake

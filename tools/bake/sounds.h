#pragma once

#include "bake/workspace.h"

namespace zorvas::bake {

// Turns each recipe in the JSON files of audio/ into audio/NAME.ogg.
void BakeSounds(Workspace& workspace);

}  // namespace zorvas::bake

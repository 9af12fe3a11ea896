#pragma once

#include "bake/workspace.h"

namespace zorvas::bake {

// Brings the output up to date with the sources (see docs/content.md). Bakes all that it can before it throws
// a BakeError with every fault that it met.
void Bake(const Folders& folders);

}  // namespace zorvas::bake

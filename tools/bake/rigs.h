#pragma once

#include "bake/workspace.h"

namespace zorvas::bake {

// Loads every published rig as the game would, and throws a BakeError that lists the faulty ones.
void CheckRigs(const Workspace& workspace);

}  // namespace zorvas::bake

#pragma once

#include "bake/workspace.h"

namespace zorvas::bake {

// Zips each downloadable kitchen's baked files from packages-src/ into www/packages/, where the embedded
// server finds them. A zip holds the version and two packages, themselves zips: pictures and rigs, and
// everything else.
void PackKitchens(const Path& output);

}  // namespace zorvas::bake

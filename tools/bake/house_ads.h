#pragma once

#include "bake/workspace.h"

namespace zorvas::bake {

// Turns house-ads/ into what the embedded server hands out from `output`/www/HouseAdsNew: the master files,
// and for each sheet a directory with adinfo.xml and ten JPEG pictures.
void BakeHouseAds(Workspace& workspace, const Path& output);

}  // namespace zorvas::bake

#pragma once

#include <string>
#include <vector>

#include "bake/workspace.h"

namespace zorvas::bake {

// Turns the sheets of a folder such as "art/ui" into a picture for each sprite and their index, atlas.json.
void BakeAtlas(Workspace& workspace, const std::string& folder, const std::vector<std::string>& sheetNames);

}  // namespace zorvas::bake

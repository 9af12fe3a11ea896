#pragma once

#include "scenes/map/map_scene.h"

namespace zorvas {

void BuildTown(const MapScene& scene);
void BuildSideButtons(const MapScene& scene);
void BuildLevelList(const MapScene& scene);
void BuildUpgradeScreen(const MapScene& scene);
void BuildXpLevelUpScreen(const MapScene& scene);
void BuildStartPopup(const MapScene& scene);
void BuildAreaPopups(const MapScene& scene);
void BuildQuitPopup(const MapScene& scene);
void BuildMapHelp(const MapScene& scene);

// The rig of an area's restaurant; past the last area, that of the building site.
const char* RestaurantRig(int area);

}  // namespace zorvas

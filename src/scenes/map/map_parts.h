/*
 * Declares the builders of the map's parts, which BuildMapScene calls with one shared MapScene,
 * and the area poster that several of them put in their dialogs.
 */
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

// An area's restaurant on a card, 320 by 342.
Node& AddPoster(Node& parent, int area, Vec2 at);

}  // namespace zorvas

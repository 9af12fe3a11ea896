#pragma once

#include "scenes/map/map_scene.h"

namespace zorvas {

void BuildMapShop(const MapScene& scene);
void BuildAvatarShop(const MapScene& scene);
// The sale button and the popups of the three timed offers.
void BuildOffers(const MapScene& scene);

}  // namespace zorvas

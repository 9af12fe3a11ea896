#pragma once

#include "scenes/map/map_scene.h"

namespace zorvas {

// The notice, the coming-soon popup, the download prompt and the forced update.
void BuildNotices(const MapScene& scene);
// The returning player's gift, and the video offered with the daily reward.
void BuildRewardOffers(const MapScene& scene);
void BuildGamesServicePanel(const MapScene& scene);
void BuildBalloon(const MapScene& scene);

}  // namespace zorvas

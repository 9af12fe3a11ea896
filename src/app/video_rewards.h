#pragma once

namespace zorvas {

struct VideoReward;

// Hands a watched video's reward to the screen that offered it. If that screen has gone, coins and supplies
// are credited without it.
void DeliverVideoReward(const VideoReward& reward);

}  // namespace zorvas

#pragma once

#include "kitchen/fly_ins/hud_effect.h"
#include "kitchen/fly_ins/reward_fly_in.h"

// Each adds a layer of flying icons to the canvas. The reward fly-ins then need SetTarget for their counters.
namespace zorvas {

GameHudEffect& BuildGameHudEffect(Node& canvas);
IngameGameHudEffect& BuildIngameGameHudEffect(Node& canvas);
HudEffect& BuildHudEffect(Node& canvas);

}  // namespace zorvas

#pragma once

#include "engine/game_time.h"
#include "engine/node.h"

namespace zorvas {

// One frame of a walk at `speed` world units a second. True when the walker was already close before it.
inline bool WalkTowards(Node& walker, Vec2 destination, float speed) {
  constexpr float kCloseEnough = 0.2f * kWorldUnit;
  const bool arrived = Distance(walker.Position(), destination) < kCloseEnough;
  walker.SetPosition(MoveTowards(walker.Position(), destination, speed * kWorldUnit * Time::Delta()));
  return arrived;
}

}  // namespace zorvas

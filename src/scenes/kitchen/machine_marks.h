#pragma once

#include "machines/bars/circular_progress_bar.h"
#include "machines/bars/vertical_progress_bar.h"

namespace zorvas {

// The mark of a pending visit, hidden at first.
Node& AddTickMark(Node& parent, Vec2 at = {});
// Hidden at first.
CircularProgressBar& AddTimerRing(Node& parent);
// Full and green; its node's size is the whole track's.
VerticalProgressBar& AddPatienceBar(Node& parent, Vec2 at, float height);

}  // namespace zorvas

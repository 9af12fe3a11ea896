#pragma once

#include "model/ids/kitchen_ids.h"

namespace zorvas {

// What the station at that placement makes of a held dish, or NONE.
RECEIPE_ID ToppedDish(ALL_MACHINE_IDS station, RECEIPE_ID held);

// What the station puts into an empty hand, or NONE.
RECEIPE_ID BaseDishAt(ALL_MACHINE_IDS station);

}  // namespace zorvas

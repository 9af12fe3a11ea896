#include "scenes/kitchen/machine_placements.h"

namespace zorvas {

void AddMachinePlacements(Node&, int, const Table&) {}

}  // namespace zorvas

#pragma once

namespace zorvas {

class Node;
class Table;

// Gives the area's kitchen builder its placements. MachineDeseigner::StartLevel then puts the level's objects
// under `parent`, whose origin must be the stage's.
void AddMachinePlacements(Node& parent, int area, const Table& placements);

}  // namespace zorvas

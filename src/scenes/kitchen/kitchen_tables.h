#pragma once

namespace zorvas {

// Reads an area's placements, lessons and recipe book as its scene's builders do, with every rig and
// sprite they name and those of its upgrade screen, and throws a ContentError at the first fault: a
// downloaded kitchen that passes builds.
void ReadKitchenTables(int area);

}  // namespace zorvas

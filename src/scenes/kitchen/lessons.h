#pragma once

namespace zorvas {

class Node;

// The current area's lessons and their overlay.
void BuildLessons(Node& canvas);

}  // namespace zorvas

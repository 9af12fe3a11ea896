#pragma once

#include <vector>

#include "engine/node.h"

namespace zorvas {

using Cards = std::vector<Handle<Node>>;

// Grows a shop's cards to full size and then gives them a bounce.
Routine DealCards(Component& owner, Cards cards);
void ShrinkCards(const Cards& cards);

}  // namespace zorvas

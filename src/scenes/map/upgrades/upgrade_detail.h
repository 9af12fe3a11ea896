#pragma once

namespace zorvas {

class FoodUpgradeManager;
class Node;

// Fills `node`, which lies on the middle line of the screen's frame, with the detail panel.
void BuildUpgradeDetail(Node& node, FoodUpgradeManager& screen);

}  // namespace zorvas

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "progression/upgrades/upgrade_item.h"

namespace zorvas {

// Shows an item as it looks in the kitchen now, as large as fits its node. The canteen's and the cafe's
// pictures exist only while their package is mounted; until then the node stays empty.
class UpgradePicture : public Component {
 public:
  // With `slot`, it is that one of a burner's slots, under a padlock until it is bought.
  void Show(UpgradeItem item, std::optional<int> slot = {});
  void Refresh();

  // Stands on the node's bottom edge and not in its middle.
  bool standing = false;
  // Shows as many burners as the player has, not one.
  bool everyBurner = false;

 protected:
  void OnEnable() override { Refresh(); }

 private:
  void Build(int area);

  std::optional<UpgradeItem> item_;
  std::optional<int> slot_;
  Handle<Node> rig_;
};

// Every rig of an area's kitchen that the upgrade screen shows, so that a downloaded kitchen can be checked
// for them.
std::vector<std::string> UpgradeRigs(int area);

}  // namespace zorvas

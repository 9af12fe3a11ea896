#pragma once

#include <vector>

#include "engine/node.h"
#include "progression/help/map_help_ids.h"
#include "progression/upgrades/upgrade_item.h"

namespace zorvas {

class Image;
class Text;
class UpgradePicture;

// One row of the upgrade screen's lists. It follows the progress store and the selection by itself, so
// nothing has to tell it of a purchase.
class UpgradeListItemInfo : public Component {
 public:
  explicit UpgradeListItemInfo(UpgradeItem shown) : item(shown) {}

  void OnSelection();

  const UpgradeItem item;
  Handle<Text> Tittle;
  Handle<Image> BgImage;
  Handle<UpgradePicture> picture;
  std::vector<Handle<Image>> DotImages;
  // The marks at the row's end.
  Handle<Node> recommended;
  Handle<Node> locked;
  Handle<Node> complete;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  // What the row tells the press gate it is.
  virtual MAP_HELP_POSTION_ID HelpPosition() const { return MAP_HELP_POSTION_ID::HELP_POS_NONE; }
  void ShowLevel();

  int currentUpgradeLevel = 0;
};

// An ordinary machine's row. The upgrade help points at the stove's.
class MachineListItemInfo : public UpgradeListItemInfo {
 public:
  using UpgradeListItemInfo::UpgradeListItemInfo;

 private:
  MAP_HELP_POSTION_ID HelpPosition() const override;
};

// The row of a super burner or an extra shelf. The stove-purchase help points at the super stove's.
class SuperStoveItemInfo : public UpgradeListItemInfo {
 public:
  using UpgradeListItemInfo::UpgradeListItemInfo;

 private:
  MAP_HELP_POSTION_ID HelpPosition() const override;
};

using FoodListItemInfo = UpgradeListItemInfo;
using ServiceListItemInfo = UpgradeListItemInfo;

}  // namespace zorvas

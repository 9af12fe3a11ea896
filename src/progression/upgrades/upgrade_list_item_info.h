#pragma once

#include <vector>

#include "engine/node.h"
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
  void ShowLevel();

  int currentUpgradeLevel = 0;
};

}  // namespace zorvas

#pragma once

#include <map>
#include <vector>

#include "engine/node.h"
#include "progression/upgrades/comparison.h"

namespace zorvas {

class Image;
class Text;
class UpgradeBar;
class UpgradePicture;

// The right half of the upgrade screen: the selected item on its stand, what its next level brings, and what
// that costs. It keeps nothing between calls.
class UpgradeDetailPanel : public Component {
 public:
  void Show(const UpgradeItem& item);

  Handle<Text> MainTittleText;
  Handle<Text> ItemTittleText;
  Handle<Image> upgradeBgImage;
  Handle<UpgradePicture> picture;
  Handle<Node> glow;
  // A burner's slots, as many as the largest burner has.
  std::vector<Handle<UpgradePicture>> slots;

  // Only one of these two shows.
  Handle<Node> UpgradeInfoPanel;
  Handle<Node> LockInfoPanel;
  Handle<Text> ItemUnlockText;

  // The bars and the description are stacked around the middle of their common parent.
  std::map<Measure, Handle<UpgradeBar>> bars;
  Handle<Text> description;

  Handle<Node> ItemXpGroup;
  Handle<Text> ItemXpText;
  Handle<Node> ItemUpgradePriceGroup;
  Handle<Text> ItemUpgradePriceText;
  Handle<Image> ItemUpgradePriceCoinImage;
  Handle<Image> upgradeButtonFace;
  Handle<Text> ItemUpgradeButtonText;

 private:
  void ShowPicture(const UpgradeItem& item);
  void ShowLock(int level);
  void ShowGains(const UpgradeItem& item);
  void ShowOffer(const UpgradeItem& item);
};

}  // namespace zorvas

#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zorvas {

// A comparison bar: the present level's fill lies over the next level's, so the gain sticks out.
class UpgradeBar : public Component {
 public:
  void setCurrentUpgradeWidth(float value, float max) { currentUpgradeProgressBar->fillAmount = value / max; }
  void setAfterUpgradeWidth(float value, float max) { afterUpgradeProgressBar->fillAmount = value / max; }
  void setText(std::string text) { upgradeText->SetText(std::move(text)); }

  Handle<Image> currentUpgradeProgressBar;
  Handle<Image> afterUpgradeProgressBar;
  Handle<Text> upgradeText;
};

}  // namespace zorvas

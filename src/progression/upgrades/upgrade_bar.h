#pragma once

#include <string>

#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace zorvas {

// A comparison bar: the present level's fill lies over the next level's, so the gain sticks out.
class UpgradeBar : public Component {
 public:
  void setCurrentUpgradeWidth(float value, float max) { currentUpgradeProgressBar->SetValue(value / max); }
  void setAfterUpgradeWidth(float value, float max) { afterUpgradeProgressBar->SetValue(value / max); }
  void setText(std::string text) { upgradeText->SetText(std::move(text)); }

  Handle<ProgressBar> currentUpgradeProgressBar;
  Handle<ProgressBar> afterUpgradeProgressBar;
  Handle<Text> upgradeText;
};

}  // namespace zorvas

#pragma once

#include "engine/component.h"
#include "model/ids/screen_ids.h"

namespace zorvas {

class ProgressBar;
class Text;

// Shows what share of a tab's upgrade levels the player has bought in the current area. The super burner
// counts as one level, the extra shelf as none.
class LabelProgressBar : public Component {
 public:
  // A tab with nothing to buy reads as complete.
  void setUpgradeWidth(int currentValue, int maxValue);

  UpGradeScreenId screenId = UpGradeScreenId::None;
  Handle<ProgressBar> currentUpgradeProgressBar;
  Handle<Text> percentageText;

 protected:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;
};

}  // namespace zorvas

/*
 * Adds up the bought and available levels of one tab at each update and shows them as a bar and a
 * percentage.
 */
#include "progression/upgrades/label_progress_bar.h"

#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "model/design/level_designer.h"
#include "progression/upgrades/upgrade_item.h"

namespace zorvas {

void LabelProgressBar::OnUpdate() {
  int current = 0;
  int max = 0;
  for (const UpgradeItem& item : UpgradeItem::ListOf(LevelDesigner::Instance().AreaIndex(), screenId)) {
    current += item.IsSuperBurner() ? item.IsComplete() : item.Level();
    max += item.IsSuperBurner() ? 1 : item.MaxLevel();
  }
  setUpgradeWidth(current, max);
}

void LabelProgressBar::setUpgradeWidth(int currentValue, int maxValue) {
  // Keeps the divisions below from dividing by zero.
  if (maxValue <= 0) currentValue = maxValue = 1;
  currentUpgradeProgressBar->SetValue(static_cast<float>(currentValue) / maxValue);
  // Integer division after adding maxValue - 1 rounds up: 1 of 3 is 102 / 3, or 34%.
  const int percentRoundedUp = (100 * currentValue + maxValue - 1) / maxValue;
  percentageText->SetText(std::to_string(percentRoundedUp) + "%");
}

}  // namespace zorvas

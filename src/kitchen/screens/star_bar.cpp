/*
 * Converts the star percentages and coin targets into mark positions and a fill value.
 * SetStarPositions has to run before Show, which works from the targets and shares stored there.
 */
#include "kitchen/screens/star_bar.h"

#include "engine/ui/progress_bar.h"
#include "model/design/level_designer.h"

namespace zorvas {

void StarBar::SetStarPositions() {
  const STAR_POSITION_DATA& percent = StarPositionSystem::Instance().GetStarPositionData();
  markShares_ = {percent.FirtStarPercentage / 100.f, percent.SecondStarPercentage / 100.f,
                 percent.ThirdStarPercentage / 100.f};
  targets_ = LevelDesigner::Instance().LevelCoinsTargetList();
  for (int star = 0; star < kStars; ++star) {
    marks[star]->SetPosition({XAt(markShares_[star]), marks[star]->Position().y});
  }
}

void StarBar::Show(int stars, int coins) {
  for (int star = 0; star < kStars; ++star) litStars[star]->SetActive(star < stars);
  if (stars >= kStars) return progressbar->SetValue(1);

  const int earned = stars > 0 ? targets_[stars - 1] : 0;
  const float from = stars > 0 ? markShares_[stars - 1] : 0;
  const float to = stars < kStars - 1 ? markShares_[stars] : 1;
  // With targets of 100 and 200 and marks at 0.3 and 0.6, one star and 150 coins give 0.5 here and
  // a fill of 0.45. The floor of 1 keeps two equal targets from dividing by zero.
  const float along = static_cast<float>(coins - earned) / std::max(targets_[stars] - earned, 1);
  progressbar->SetValue(from + (to - from) * std::min(along, 1.f));
}

float StarBar::FillEnd() const { return XAt(progressbar->Value()); }

// Measured from the middle of the bar: on a width of 400, a share of 0.25 lies at -100.
float StarBar::XAt(float share) const { return GetNode().Size().x * (share - 0.5f); }

}  // namespace zorvas

#pragma once

#include <array>

#include "engine/node.h"

namespace zorvas {

class ProgressBar;

// The bar of a level's coins with a mark for each of its three targets, as the HUD and the so-close offer
// show it. Each target has its own stretch of the bar; the last runs to the end, wherever the third mark
// sits.
class StarBar : public Component {
 public:
  static constexpr int kStars = 3;

  // Takes the current level's targets and places the marks.
  void SetStarPositions();
  void Show(int stars, int coins);

  int Target(int star) const { return targets_.at(star); }
  // In the bar's coordinates.
  float FillEnd() const;

  Handle<ProgressBar> progressbar;
  std::array<Handle<Node>, kStars> marks;
  std::array<Handle<Node>, kStars> litStars;

 private:
  float XAt(float share) const;

  std::array<int, kStars> targets_{};
  std::array<float, kStars> markShares_{};
};

}  // namespace zorvas

/*
 * Sizes the fill to its share of the full width and moves it to keep its left end in place.
 */
#include "engine/ui/progress_bar.h"

#include "engine/node.h"

namespace zorvas {

ProgressBar::ProgressBar(Node& fill) : fill_(fill), fullWidth_(fill.Size().x) {}

void ProgressBar::SetValue(float share) {
  // The comparison also turns NaN into 0.
  value_ = share > 0 ? std::min(share, 1.f) : 0;
  const float height = fill_->Size().y;
  const float width = std::max(height, fullWidth_ * value_);
  // Of a full width of 200, half gives width 100 at x -50.
  fill_->SetSize({width, height}).SetPosition({(width - fullWidth_) / 2, 0}).SetActive(value_ > 0);
}

}  // namespace zorvas

/*
 * Shows the patience left as the fill of a single image, whose sprite is swapped to change the
 * colour.
 */
#include "machines/bars/vertical_progress_bar.h"

#include "engine/ui/image.h"

namespace zorvas {

VerticalProgressBar::VerticalProgressBar(Image& fill) : fill_(fill) { fill.fill = Image::Fill::kVertical; }

void VerticalProgressBar::SetBarType(Type type) {
  constexpr const char* kSprites[] = {"kitchen/orders/bar-green", "kitchen/orders/bar-red",
                                      "kitchen/orders/bar-yellow"};
  // std::exchange stores the new type and returns the old one, so the sprite is set only on a
  // change.
  if (std::exchange(barType_, type) != type) fill_->SetSprite(kSprites[type]);
}

void VerticalProgressBar::setCurrentWidth(float currentTime, float maxTime) {
  fill_->fillAmount = maxTime > 0 ? std::clamp(currentTime / maxTime, 0.f, 1.f) : 0;
}

}  // namespace zorvas

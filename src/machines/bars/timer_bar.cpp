/*
 * Keeps the share of time left within 0 and 1 and passes every colour's image, hidden ones
 * included, to the subclass's Show.
 */
#include "machines/bars/timer_bar.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/ui/image.h"

namespace zorvas {

void TimerBar::SetBarType(int type) {
  barType_ = type;
  for (int each = GREEN; each <= YELLOW; ++each) bars[each]->GetNode().SetActive(each == type);
}

void TimerBar::setCurrentWidth(float currentTime, float maxTime) {
  shareLeft_ = maxTime > 0 ? std::clamp(currentTime / maxTime, 0.f, 1.f) : 0;
  for (const Handle<Image>& bar : bars) Show(*bar);
}

}  // namespace zorvas

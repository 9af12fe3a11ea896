#include "machines/bars/circular_progress_bar.h"

#include "engine/node.h"
#include "engine/ui/image.h"

namespace zorvas {

void CircularProgressBar::SetBarType(int type) {
  TimerBar::SetBarType(type);
  if (type >= GREEN && type <= YELLOW) progressBarBgImge->color = progressBarBgColors[type];
}

void CircularProgressBar::SetProgressBarType(int type, float currentTime, float maxTime) {
  GetNode().SetActive(true);
  SetBarType(type);
  setCurrentWidth(currentTime, maxTime);
}

void CircularProgressBar::Hide() { GetNode().SetActive(false); }

void CircularProgressBar::Show(Image& bar) const { bar.fillAmount = 1 - ShareLeft(); }

}  // namespace zorvas

#pragma once

#include "machines/bars/timer_bar.h"
#include "platform/geometry.h"

namespace zorvas {

// A machine's timer ring, which fills as the time runs out: green while cooking, red while burning.
class CircularProgressBar : public TimerBar {
 public:
  Handle<Image> progressBarBgImge;
  std::array<Color, 3> progressBarBgColors;

  void SetBarType(int type) override;
  // Shows the ring in that colour.
  void SetProgressBarType(int type, float currentTime, float maxTime);
  void Hide();

 protected:
  void Show(Image& bar) const override;
};

}  // namespace zorvas

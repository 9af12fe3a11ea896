#pragma once

#include "machines/bars/timer_bar.h"

namespace zorvas {

// A customer's patience, which drains towards the bottom of the node. The node may be resized at any time.
class VerticalProgressBar : public TimerBar {
 protected:
  void Show(Image& bar) const override;
};

}  // namespace zorvas

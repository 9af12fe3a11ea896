#pragma once

#include "engine/component.h"

namespace zorvas {

class Image;

// A machine's timer ring, which fills as the time runs out: green while cooking, red while burning.
class CircularProgressBar : public Component {
 public:
  enum Type { GREEN, RED };

  Handle<Image> greenProgressBar;
  Handle<Image> redProgressBar;
  Handle<Image> progressBarBgImge;

  Type BarType() const { return barType_; }
  // Shows the ring in that colour.
  void SetProgressBarType(Type type, float currentTime, float maxTime);
  void setCurrentWidth(float currentTime, float maxTime);
  void Hide();

 private:
  Type barType_ = GREEN;
};

}  // namespace zorvas

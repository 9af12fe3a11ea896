#pragma once

#include <array>

#include "engine/component.h"
#include "engine/game_time.h"

namespace zorvas {

class Image;

// Shows a timer in one of three colours, each a picture of its own.
class TimerBar : public Component {
 public:
  static constexpr int GREEN = 0;
  static constexpr int RED = 1;
  static constexpr int YELLOW = 2;

  // By bar type, each on its own node.
  std::array<Handle<Image>, 3> bars;

  int BarType() const { return barType_; }
  // Any other number hides all three.
  virtual void SetBarType(int type);
  void setCurrentWidth(float currentTime, float maxTime);
  // As if no time had passed.
  void Reset() { setCurrentWidth(1, 1); }
  float GetProgressBarReducer(float /*maxTime*/) const { return Time::Delta(); }
  // The share of the time that is shown as left, 0 to 1.
  float ShareLeft() const { return shareLeft_; }

 protected:
  virtual void Show(Image& bar) const = 0;

 private:
  int barType_ = GREEN;
  float shareLeft_ = 1;
};

}  // namespace zorvas

#pragma once

#include "engine/component.h"

namespace zorvas {

// Grows a nine-slice fill from the left end of its node, keeping the fill's round ends.
class ProgressBar : public Component {
 public:
  // `fill` is a child of the bar's node, at its full size.
  explicit ProgressBar(Node& fill);

  float Value() const { return value_; }
  // Held between 0 and 1.
  void SetValue(float share);

 private:
  Handle<Node> fill_;
  float fullWidth_;
  float value_ = 1;
};

}  // namespace zorvas

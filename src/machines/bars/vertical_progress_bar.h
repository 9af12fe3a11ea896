#pragma once

#include "engine/component.h"

namespace zorvas {

class Image;

// A customer's patience: a bar that drains downwards and changes colour.
class VerticalProgressBar : public Component {
 public:
  enum Type { GREEN, RED, YELLOW };

  explicit VerticalProgressBar(Image& fill);

  Type BarType() const { return barType_; }
  void SetBarType(Type type);
  void setCurrentWidth(float currentTime, float maxTime);

 private:
  Handle<Image> fill_;
  Type barType_ = GREEN;
};

}  // namespace zorvas

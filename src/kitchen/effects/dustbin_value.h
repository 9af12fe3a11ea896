#pragma once

#include "engine/component.h"

namespace zorvas {

class Text;

// The pop-up of coins lost to the dustbin. It floats up, fades and destroys itself.
class DustbinValue : public Component {
 public:
  Handle<Text> ValueText;

  Routine Init(int value);
};

}  // namespace zorvas

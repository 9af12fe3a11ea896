#pragma once

#include "engine/affine.h"
#include "engine/component.h"

namespace zorvas {

class Painter;

// A component that is drawn. Drawing only reads: a run without it plays the same game. Graphics let taps
// through.
class Graphic : public Component {
 public:
  virtual void Draw(Painter& painter, const Affine& toScreen, Color tint) const = 0;
};

}  // namespace zorvas

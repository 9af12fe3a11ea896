#pragma once

#include "engine/node.h"

namespace zorvas {

// Drifts a picture to and fro across its own node, bobbing. The picture's place counts from the node's bottom
// left corner, and the speeds are per step.
class AirBalloon : public Component {
 public:
  static constexpr float ballonWidth = 106;

  Handle<Node> Balloon;
  float HorizontalSpeed = 0;
  float VerticalSpeed = 0;  // of the bobbing, in radians a second
  float Amplitude = 0;

 private:
  void OnUpdate() override;

  bool reverse = false;
};

}  // namespace zorvas

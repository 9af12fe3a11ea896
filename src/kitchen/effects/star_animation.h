#pragma once

#include "engine/node.h"

namespace zorvas {

// A star that flies to its place with a punch and a chime when it is shown, and back when it is hidden.
class StarAnimation : public Component {
 public:
  Vec2 StartPosition;
  Handle<Node> TargetPosition;

 protected:
  void OnEnable() override { FlyIn(); }
  void OnDisable() override;

 private:
  Routine FlyIn();
};

}  // namespace zorvas

#pragma once

#include <array>

#include "engine/node.h"

namespace zorvas {

class Text;

// The banner between a level's end and its result, which tells whether the first coin target was reached.
class LevelCompleteScreen : public Component {
 public:
  static bool FirstTargetReached();

  Handle<Text> gameOverText;
  std::array<Handle<Node>, 2> GirlObjects;  // completed, failed

 protected:
  void OnEnable() override;
};

}  // namespace zorvas

#pragma once

#include "engine/component.h"

namespace zorvas {

// The two answers to "Do you want to quit the game?".
class QuitMenu : public Component {
 public:
  void OnYesPressed();
  void OnNoPressed();
};

}  // namespace zorvas

#pragma once

#include "engine/component.h"

namespace zorvas {

class Text;

// Keeps two labels showing the player's coins and gems.
class PurseDisplay : public Component {
 public:
  Handle<Text> CurrentCoinText;
  Handle<Text> CurrentGemText;

 protected:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;
};

}  // namespace zorvas

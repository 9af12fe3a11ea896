#pragma once

#include <string>

#include "engine/component.h"

namespace zorvas {

class Text;

// A pop-up of a title and some coins: a combo over the customer who completed it, or a bonus on the result
// screen. It destroys itself at its end.
class ComboScript : public Component {
 public:
  Handle<Text> ComboValueText;
  Handle<Text> ComboCoinValueText;

  // Rises and fades.
  Routine Init(int ComboValue, int ComboCoinValue);
  // These two hand their coins to the result screen as they vanish.
  Routine InitAtResult(int ComboValue, int ComboCoinValue);
  Routine InitAtResultVideoCoin(int ComboCoinValue);

 private:
  Routine PopIn(std::string title, int coins);
  Routine PopOut();
};

}  // namespace zorvas

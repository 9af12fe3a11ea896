#pragma once

#include <functional>
#include <string>

#include "engine/ui/tap_target.h"

namespace zorvas {

// Something from outside the game that covers it, such as an advertisement. While its node is active, game
// time stands still whatever the time scale, and the back key comes here and nowhere else.
class Interruption : public TapTarget {
 public:
  explicit Interruption(std::function<void()> back) : onBack(std::move(back)) {}

  // Covers the screen in every scene, above all else. The node starts inactive.
  static Node& AddCover(std::string name, std::function<void()> back);
  // The latest one that is active, or null.
  static Interruption* Current();

  std::function<void()> onBack;

 protected:
  void OnEnable() override;
};

}  // namespace zorvas

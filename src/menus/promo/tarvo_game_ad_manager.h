#pragma once

#include <vector>

#include "engine/node.h"

namespace zorvas {

// Advertises one of the maker's four other games. Each showing of its panel moves on to the next, also from
// one run to another.
class TarvoGameAdManager : public Component {
 public:
  // Opens the store page of the game on show.
  void Onclick() const;

  std::vector<Handle<Node>> Ad_Object;

 protected:
  void OnEnable() override;

 private:
  void Increment();

  int index = 0;
};

}  // namespace zorvas

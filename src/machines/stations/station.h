#pragma once

#include "machines/machine.h"

namespace zorvas {

// A kitchen object without a timer. Its placement says what it holds, and it is hidden while locked.
class Station : public Machine {
 public:
  void Init(bool isLocked, int upgradeLevel) override;

 protected:
  void ShowTap() override;
};

}  // namespace zorvas

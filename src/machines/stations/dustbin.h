#pragma once

#include <functional>

#include "machines/stations/station.h"

namespace zorvas {

class DustbinValue;

// Takes one dish a visit, a burned one first, and fines the level for it. It ignores taps while it wobbles.
class Dustbin : public Station {
 public:
  static constexpr int kFine = 5;

  // Adds a fresh pop-up above the bin.
  std::function<DustbinValue&()> ValueObject;

 protected:
  void Trade(Chef& chef) override;
  bool TakesTaps() const override { return AtRest(); }

 private:
  void DeductCoin(int value);
};

}  // namespace zorvas

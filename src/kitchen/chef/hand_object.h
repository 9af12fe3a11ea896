#pragma once

#include "model/ids/kitchen_ids.h"

namespace zorvas {

// What one hand or one slot holds.
struct HandObject {
  static constexpr int kFresh = 100;

  RECEIPE_ID id = RECEIPE_ID::NONE;
  int objectQuality = kFresh;

  bool IsEmpty() const { return id == RECEIPE_ID::NONE; }
  bool IsBurned() const { return objectQuality <= 0; }
  // That dish, and not burned.
  bool Holds(RECEIPE_ID dish) const { return id == dish && !IsBurned(); }
  void reset() { *this = {}; }
};

}  // namespace zorvas

#pragma once

#include "model/ids/kitchen_ids.h"

namespace zorvas {

// What each type of customer says when happily served.
class CustomerSoundDesigner {
 public:
  CustomerSoundDesigner() = delete;

  // One of the type's lines, at random.
  static void play(CUSTOMER_IDS customerId);
};

}  // namespace zorvas

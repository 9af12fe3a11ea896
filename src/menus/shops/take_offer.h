#pragma once

#include "model/ids/purchase_id.h"

namespace zorvas {

// The one way to get a product. There is no payment: the screen that offers it grants it. Nothing happens
// when that screen is absent, or for the upgrade screen's machines, which it grants itself.
void TakeOffer(PURCHASE_ID id);

}  // namespace zorvas

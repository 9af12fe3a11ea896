#pragma once

#include "scenes/kit/dialog.h"

namespace zorvas {

class CurrencyShop;

// The market stall that both shops are, closed and still empty. It leaves the top of the screen to the
// counters.
kit::DialogParts ShopStall(Node& parent, float openScale);
// Gives it the tabs and packs of `shop`, and its close button.
void StockShopStall(const kit::DialogParts& stall, CurrencyShop& shop, kit::Action onClose);

}  // namespace zorvas

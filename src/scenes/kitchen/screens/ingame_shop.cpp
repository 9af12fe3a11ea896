/*
 * Builds the shop that opens during a level. UIManager announces opening and closing through
 * signals, and the shop answers them, so UIManager needs no reference to it.
 */
#include "kitchen/fly_ins/reward_fly_in.h"
#include "kitchen/screens/ui_manager.h"
#include "menus/shops/shop_manager.h"
#include "scenes/common/shop_panel.h"
#include "scenes/kitchen/screens/panels.h"
#include "scenes/kitchen/screens/pieces.h"

namespace zorvas {

Popup& BuildIngameShop(Node& parent) {
  const kit::DialogParts stall = ShopStall(parent, UIManager::kShopScale);
  auto& shop = stall.root.Add<IngameShopManager>();
  StockShopStall(stall, shop, [&shop] { shop.OnClosePressed(); });

  const PurseParts purse = BuildPurse(stall.root);
  // Coins and gems won here fly to this purse's icons. The effect must therefore exist already;
  // BuildKitchenScreens creates it before the panels.
  IngameGameHudEffect::Insatnce->SetTarget(EFFECT_TYPE::COINS, purse.coinIcon);
  IngameGameHudEffect::Insatnce->SetTarget(EFFECT_TYPE::GEMS, purse.gemIcon);

  UIManager& ui = *UIManager::Instance();
  // `shop` is passed as the connection's owner as well as being captured, which ties the callback
  // to the object it uses.
  ui.shopOpened.Connect(shop, [&shop](ShopPage page) { shop.OpenPanelWithoutSound(page); });
  ui.shopClosing.Connect(shop, [&shop] { shop.ClosePanels(); });
  return stall.popup;
}

}  // namespace zorvas

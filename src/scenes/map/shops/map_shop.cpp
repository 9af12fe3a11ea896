/*
 * Puts the shop stall on the map's top bar layer, gives it a ShopManager and registers it as
 * kShop, with hooks for its tabs.
 */
#include "menus/shops/shop_manager.h"
#include "scenes/common/shop_panel.h"
#include "scenes/map/shops/shops.h"

namespace zorvas {

void BuildMapShop(const MapScene& scene) {
  constexpr float kOpenScale = 1.2f;
  const kit::DialogParts stall = ShopStall(scene.Layer(MapLayer::kTopBarPanels), kOpenScale);
  auto& shop = stall.root.Add<ShopManager>();
  StockShopStall(stall, shop, [&manager = scene.manager] { manager.CloseShopPanel(); });

  // The number is cast straight to a ShopPage, so whoever opens kShop has to send a page's value.
  const auto openTab = [&shop](const PanelRequest& request) {
    shop.OpenPanelWithoutSound(static_cast<ShopPage>(request.number));
  };
  const auto closeTabs = [&shop] { shop.ClosePanels(); };
  // Another panel can also hide the shop without closing it.
  scene.manager.Register(MapPanel::kShop, stall.popup,
                         {.opened = openTab, .closing = closeTabs, .closed = closeTabs});
}

}  // namespace zorvas

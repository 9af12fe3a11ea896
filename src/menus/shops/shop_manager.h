#pragma once

#include "menus/shops/currency_shop.h"

namespace zorvas {

// The map's shop. While it is open the status bar puts its XP bar and supplies button away.
class ShopManager : public CurrencyShop {
 public:
  ShopManager() : CurrencyShop({.sourceName = "ShopScreen", .locksInFlight = false}) { instance = this; }

  static inline Handle<ShopManager> instance;

 private:
  RewardFlyIn& FlyIns() const override;
  bool Press() const override;
  void OnOpenChanged(bool open) override;
};

// The shop behind the so-close offer. While a pack is flying its buttons wait, so that the player returns to
// the offer with the gems in hand.
class IngameShopManager : public CurrencyShop {
 public:
  IngameShopManager() : CurrencyShop({.sourceName = "IngameShopScreen", .locksInFlight = true}) {
    instance = this;
  }

  void OnClosePressed();

  static inline Handle<IngameShopManager> instance;

 private:
  RewardFlyIn& FlyIns() const override;
  bool Press() const override;
};

}  // namespace zorvas

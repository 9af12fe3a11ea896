/*
 * Offers a product id to the screens that can grant it, one after another, and relies on them to
 * ignore ids that aren't theirs.
 */
#include "menus/shops/take_offer.h"

#include "menus/offers/offer_packs.h"
#include "menus/shops/charcter_shop_manager.h"
#include "menus/shops/shop_manager.h"
#include "model/constant.h"
#include "model/design/purchaser.h"

namespace zorvas {
namespace {

CurrencyShop* CurrentShop() {
  // The so-close screen has a shop of its own; in any other state the map's shop is meant, and the
  // result may be null.
  if (Constant::CurrentState() == Constant::SO_CLOSE_SCREEN) return IngameShopManager::instance.Get();
  return ShopManager::instance.Get();
}

}  // namespace

void TakeOffer(PURCHASE_ID id) {
  using enum PURCHASE_ID;
  // A product whose record carries NONE is dropped before any grant.
  if (Purchaser::Instance().getProdcut(id).purchaseID == NONE) return;

  // Each grant ignores the products that are not its own.
  if (CurrencyShop* shop = CurrentShop()) {
    shop->OnGemPackPurchase(id);
    shop->OnCoinPackPurchase(id);
  }
  if (CharcterShopManager* avatars = CharcterShopManager::Instance()) avatars->OnCharacterPurchase(id);
  if (GrandPack::instance) GrandPack::instance->OnGrandPackPurchase(id);
  // These two grants take no id and so can't filter; the comparison has to be made here.
  if (id == STARTER_PACK && StarterPack::instance) StarterPack::instance->OnStarterPackPurchase();
  if (id == KOVIS_PACK && KovisPack::instance) KovisPack::instance->OnKovisPackPurchase();
}

}  // namespace zorvas

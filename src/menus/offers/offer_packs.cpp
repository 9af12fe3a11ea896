/*
 * Shows what the offer packs hold and hands them out once bought. The purchase handlers call
 * Grant, which gives the amounts, avatars and premium state and then ends the offer through the
 * OfferSequence method passed to it, all within one MakePurchase call. As Grant first requires a
 * running offer, a repeated call after that end gives nothing. The kPacks table adds what the
 * products themselves do not list.
 */
#include "menus/offers/offer_packs.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "kitchen/fly_ins/reward_fly_in.h"
#include "menus/controller/game_manager.h"
#include "menus/offers/timed_flag.h"
#include "menus/shops/charcter_shop_manager.h"
#include "menus/shops/take_offer.h"
#include "model/design/purchaser.h"
#include "model/progress/game_data.h"
#include "model/progress/purchase.h"
#include "model/stored.h"
#include "model/text/localization_manager.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

using enum PURCHASE_ID;

// What a pack holds besides the amounts of its product.
struct Contents {
  PURCHASE_ID product;
  std::span<const int> avatars;
  // Both are absent from a pack that is only avatars.
  int supplyHours = 0;
  // Also decides whether Grant gives amounts at all: with null it skips them, the supply period
  // and the coin and gem effects.
  const char* sourceName = nullptr;
};

constexpr Contents kPacks[] = {
    {STARTER_PACK, OfferSequence::kStarterAvatars, 1, "StarterPackScreen"},
    {KOVIS_PACK, OfferSequence::kKovisAvatars},
    {GRAND_PACK_1, {}, 2, "MasterPackScreen"},
    {GRAND_PACK_2, {}, 3, "GrandPackScreen"},
};

// The id must have a row in kPacks, since the result of the search is dereferenced without a test.
const Contents& ContentsOf(PURCHASE_ID id) { return *std::ranges::find(kPacks, id, &Contents::product); }

// Needs a pack with supplyHours from 1 to 3 and a sourceName, so it must not be called for a pack
// of avatars only.
void GrantAmounts(const Contents& pack) {
  const PRODUCT& product = Purchaser::Instance().getProdcut(pack.product);
  GameData& progress = GameData::Instance();
  progress.AddGems(product.gemCount);
  progress.AddCoins(product.coinCount);
  progress.AddExtraCustomers(product.customerCount);
  progress.AddExtraTime(product.time);

  // Hours count from 1 and the table from 0, so a pack of 2 hours takes entry 1.
  const TimedFlag& period = kUnlimitedSupplies[pack.supplyHours - 1];
  // The starter pack lets an hour that is already under way go on, while the other packs set
  // theirs back to the full length.
  if (pack.product == STARTER_PACK) {
    period.Start();
  } else {
    period.Restart();
  }

  CustomAnalytics& analytics = CustomAnalytics::Instance();
  analytics.logSourceEvent(CustomAnalytics::Gems_Key, product.gemCount, pack.sourceName);
  analytics.logSourceEvent(CustomAnalytics::Coins_Key, product.coinCount, pack.sourceName);
}

}  // namespace

void OfferPack::OnEnable() {
  for (const Figures& texts : figures) {
    const PRODUCT& product = Purchaser::Instance().getProdcut(texts.product);
    const int hours = ContentsOf(texts.product).supplyHours;
    texts.PackGems->SetNumber(product.gemCount);
    texts.PackCoins->SetNumber(product.coinCount);
    texts.PackCustomer->SetNumber(product.customerCount);
    texts.PackTime->SetText(fmt::format("{}", product.time));
    texts.supplyHours->SetText(Tr(hours == 1 ? "Offer_OneHour" : "Offer_Hours", hours));
  }
  // Fills in the time at once, so the popup does not open with an old text.
  OnUpdate();
}

void OfferPack::OnUpdate() {
  if (OfferSequence::IsRunning(offer_)) timeLeft->SetText(OfferSequence::TimeLeft(offer_));
}

bool OfferPack::Grant(PURCHASE_ID id, void (OfferSequence::*end)()) {
  if (!OfferSequence::IsRunning(offer_)) return false;
  const Contents& pack = ContentsOf(id);
  // The pack and the end of its offer reach the disk together.
  return MakePurchase([&] {
    if (pack.sourceName) {
      // From the popup, before its offer's end closes it. They only show what is saved here.
      const PRODUCT& product = Purchaser::Instance().getProdcut(id);
      GameHudEffect::Insatnce->ShowEffect(GetNode(), this, EFFECT_TYPE::GEMS, product.gemCount);
      GameHudEffect::Insatnce->ShowEffect(GetNode(), this, EFFECT_TYPE::COINS, product.coinCount);
      GrantAmounts(pack);
    }
    for (const int avatar : pack.avatars) CharcterShopManager::Own(avatar);
    AdMobSdkManager::Instance().SetIsPremium(true);
    // Either pack sets the one flag, which keeps OpenNext from ever choosing the limited offer
    // while it stays set.
    if (id == GRAND_PACK_1 || id == GRAND_PACK_2)
      Constant::StoreOfferFlag(Constant::IS_LIMITED_OFFER_PACK_PURCHASED, true);
    (OfferSequence::Instance()->*end)();
  });
}

void StarterPack::PurchaseStarterPack() { TakeOffer(STARTER_PACK); }

// The end of the offer closes its popup.
void StarterPack::OnStarterPackPurchase() { Grant(STARTER_PACK, &OfferSequence::starterPackTimeCompleted); }

void StarterPack::ClosePressed() { GameManager::Instance()->CloseStarterPackPanel(); }

void KovisPack::PurchaseKovisPack() { TakeOffer(KOVIS_PACK); }

void KovisPack::OnKovisPackPurchase() { Grant(KOVIS_PACK, &OfferSequence::KovisPackTimeCompleted); }

void KovisPack::ClosePressed() { GameManager::Instance()->CloseKovisPackPanel(); }

void GrandPack::PurchaseGrandPack(int PackId) {
  if (PackId == 1) TakeOffer(GRAND_PACK_1);
  if (PackId == 2) TakeOffer(GRAND_PACK_2);
}

void GrandPack::OnGrandPackPurchase(PURCHASE_ID PackId) {
  // Grant checks only that this popup's offer runs, not that the product belongs to it. Without
  // this test STARTER_PACK, which has a row in kPacks too, would be granted here and end the
  // limited offer.
  if (PackId == GRAND_PACK_1 || PackId == GRAND_PACK_2)
    Grant(PackId, &OfferSequence::LimitedPackTimeCompleted);
}

void GrandPack::ClosePressed() { GameManager::Instance()->CloseGrandPackPanel(); }

}  // namespace zorvas

/*
 * Runs both tabs of a currency shop, with the differences between shops left to Rules and the
 * virtual methods. A pack button is mapped to a pack and then to a product, which TakeOffer brings
 * back to Grant. Grant credits and saves first, then starts the fly-in and logs the gain. Whether
 * a panel node is active is what tells that the shop is open.
 */
#include "menus/shops/currency_shop.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/fly_ins/reward_fly_in.h"
#include "menus/shops/take_offer.h"
#include "model/design/purchaser.h"
#include "model/progress/game_data.h"
#include "model/progress/purchase.h"
#include "model/text/localization_manager.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

constexpr float selectedScale = 1.2f;
constexpr float normalScale = 1;

}  // namespace

// Relies on the ids of a page's packs being consecutive: coin pack 3 is COIN_PACK_1 + 2.
PURCHASE_ID CurrencyShop::ProductOf(ShopPage page, int pack) {
  const PURCHASE_ID first = page == ShopPage::kGems ? PURCHASE_ID::GEM_PACK_1 : PURCHASE_ID::COIN_PACK_1;
  return static_cast<PURCHASE_ID>(ToInt(first) + pack - 1);
}

// On the map the settings stay in reach above the shop.
void CurrencyShop::OnCreate() {
  LocalizationManager::LocalizationChanged.Connect(*this, [this] {
    ShowPacks(ShopPage::kGems);
    ShowPacks(ShopPage::kCoins);
  });
}

void CurrencyShop::PressTab(ShopPage page) {
  if (Press()) OpenPanelWithoutSound(page);
}

void CurrencyShop::OpenPanelWithoutSound(ShopPage page) {
  // Must come before MarkSelected, which activates a panel and so makes IsOpen true. A change of
  // tab finds the shop open and does not report it again.
  if (!IsOpen()) OnOpenChanged(true);
  Tab& chosen = TabOf(page);
  Tab& other = page == ShopPage::kGems ? coins_ : gems_;
  ShowPacks(page);
  MarkSelected(chosen, true);
  MarkSelected(other, false);
  // Leaves the hidden tab's cards at zero, so they grow afresh when it is chosen.
  ShrinkCards(other.cards);
  DealCards(*this, chosen.cards);
}

void CurrencyShop::ClosePanels() {
  // A repeated close stops here, so OnOpenChanged(false) is not sent twice.
  if (!IsOpen()) return;
  for (Tab* tab : {&gems_, &coins_}) {
    MarkSelected(*tab, false);
    ShrinkCards(tab->cards);
  }
  OnOpenChanged(false);
}

void CurrencyShop::MarkSelected(Tab& tab, bool selected) {
  tab.panel->SetActive(selected);
  // The flag is the index: false picks sprite 0, true sprite 1.
  tab.button->SetSprite(buttonImage[selected]);
  tab.button->GetNode().SetScale(selected ? selectedScale : normalScale);
}

void CurrencyShop::ShowPacks(ShopPage page) {
  for (int pack = 1; pack <= kPackCount; ++pack) {
    const PRODUCT& product = Purchaser::Instance().getProdcut(ProductOf(page, pack));
    const PackTexts& texts = TabOf(page).packs[pack - 1];
    texts.value->SetNumber(product.giftValue);
    texts.bonus->SetText(fmt::format("{}{} {}", product.extraPer, Tr("Percent"), Tr("More")));
    texts.bonus->GetNode().Parent()->SetActive(product.extraPer != 0);
    // The other packs have no texts for customers and time to fill.
    if (!HasExtras(pack)) continue;
    texts.customers->SetNumber(product.customerCount);
    texts.time->SetText(Tr("Shop_Seconds", product.time));
  }
}

void CurrencyShop::PressPack(ShopPage page, int button) {
  // The range is checked before the table is read. Button 1 takes pack 2, button 2 pack 5 and
  // button 6 pack 6.
  if (clickAllowed && button >= 1 && button <= kPackCount)
    TakeOffer(ProductOf(page, kPackOfButton[button - 1]));
}

void CurrencyShop::Grant(ShopPage page, PURCHASE_ID id) {
  // Reverses ProductOf: the first product of the page gives 1 and the sixth gives 6. Any other
  // kind lands outside that range and is ignored, which lets TakeOffer pass the same id to both
  // pages.
  const int pack = ToInt(id) - ToInt(ProductOf(page, 1)) + 1;
  if (pack < 1 || pack > kPackCount) return;
  const PRODUCT& product = Purchaser::Instance().getProdcut(id);
  const bool gems = page == ShopPage::kGems;

  // Saved before the flight, which only shows it: a crash while it flies must not cost the pack.
  const bool made = MakePurchase([&] {
    GameData& progress = GameData::Instance();
    gems ? progress.AddGems(product.giftValue) : progress.AddCoins(product.giftValue);
    if (HasExtras(pack)) {
      progress.AddExtraCustomers(product.customerCount);
      progress.AddExtraTime(product.time);
    }
  });
  // Without a completed purchase there is no flight, no lock and no log entry.
  if (!made) return;
  // Locked before the flight starts, because EffectOver is what unlocks it.
  if (rules_.locksInFlight) clickAllowed = false;
  FlyIns().ShowEffect(GetNode(), this, gems ? EFFECT_TYPE::GEMS : EFFECT_TYPE::COINS, product.giftValue);
  CustomAnalytics::Instance().logSourceEvent(gems ? CustomAnalytics::Gems_Key : CustomAnalytics::Coins_Key,
                                             product.giftValue, rules_.sourceName);
}

}  // namespace zorvas

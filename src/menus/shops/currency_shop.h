#pragma once

#include <array>
#include <string>

#include "kitchen/fly_ins/effect_listner.h"
#include "menus/shops/cards.h"
#include "model/ids/purchase_id.h"
#include "model/signals.h"

namespace zorvas {

class Image;
class RewardFlyIn;
class Text;

// A gems tab and a coins tab of six packs each: all that the map's shop and the one inside a level share. A
// pack's amount is credited and saved as it is taken; its fly-in only shows it.
class CurrencyShop : public Component, public IEffectListner {
 public:
  static constexpr int kPackCount = 6;
  // The packs that buttons 1 to 6 take.
  static constexpr std::array<int, kPackCount> kPackOfButton = {2, 5, 1, 4, 3, 6};

  // `pack` counts from 1, here and in HasExtras.
  static PURCHASE_ID ProductOf(ShopPage page, int pack);
  // It also grants extra customers and seconds.
  static constexpr bool HasExtras(int pack) { return pack == 2 || pack == 5; }

  struct PackTexts {
    Handle<Text> value;
    // On a tag of its own, which is hidden for a pack without a bonus.
    Handle<Text> bonus;
    // Only of packs with extras.
    Handle<Text> customers;
    Handle<Text> time;
  };
  struct Tab {
    Handle<Node> panel;
    Handle<Image> button;
    Cards cards;
    std::array<PackTexts, kPackCount> packs;
  };

  Tab& TabOf(ShopPage page) { return page == ShopPage::kGems ? gems_ : coins_; }

  // The tab buttons.
  void OpenDiamondPanel() { PressTab(ShopPage::kGems); }
  void OpenCoinPanel() { PressTab(ShopPage::kCoins); }
  // For the owner of the shop's popup, once it has opened and as it closes.
  void OpenPanelWithoutSound(ShopPage page);
  void ClosePanels();

  // The pack buttons, by their number.
  void PurchaseGemPack(int PackId) { PressPack(ShopPage::kGems, PackId); }
  void PurchaseCoinPack(int PackId) { PressPack(ShopPage::kCoins, PackId); }
  // The grants; each ignores a product of any other kind.
  void OnGemPackPurchase(PURCHASE_ID PackId) { Grant(ShopPage::kGems, PackId); }
  void OnCoinPackPurchase(PURCHASE_ID PackId) { Grant(ShopPage::kCoins, PackId); }

  void EffectOver(EFFECT_TYPE) override { clickAllowed = true; }

  // The sprites of a tab button: unselected, selected.
  std::array<std::string, 2> buttonImage;

 protected:
  struct Rules {
    const char* sourceName;  // for analytics
    bool locksInFlight;
  };

  explicit CurrencyShop(Rules rules) : rules_(rules) {}

  virtual RewardFlyIn& FlyIns() const = 0;
  // Clicks; false when the press is refused.
  virtual bool Press() const = 0;
  // The first tab is about to show, or the last has gone.
  virtual void OnOpenChanged(bool /*open*/) {}

  bool clickAllowed = true;

 private:
  void OnCreate() override;

  bool IsOpen() const { return gems_.panel->ActiveSelf() || coins_.panel->ActiveSelf(); }
  void PressTab(ShopPage page);
  void PressPack(ShopPage page, int button);
  void ShowPacks(ShopPage page);
  void MarkSelected(Tab& tab, bool selected);
  void Grant(ShopPage page, PURCHASE_ID id);

  Rules rules_;
  Tab gems_;
  Tab coins_;
};

}  // namespace zorvas

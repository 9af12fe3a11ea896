/*
 * Builds the shop's stall in two steps: ShopStall makes the dialog with its awning and title, and
 * StockShopStall fills it with one tab for each row of a table. A tab is a button and a hidden
 * panel of pack cards, whose blank texts are handed to CurrencyShop. Presses reach the shop
 * through the member functions named in the table.
 */
#include "scenes/common/shop_panel.h"

#include <fmt/core.h>

#include "menus/shops/currency_shop.h"
#include "scenes/kit/kit.h"

namespace zorvas {
namespace {

constexpr Vec2 kStallSize{1160, 580};
constexpr Vec2 kCardSize{298, 226};
// 8 more than the card's size both ways, which is the gap between cards.
constexpr Vec2 kCardPitch{306, 234};
constexpr Vec2 kCardsAt{84, -20};
constexpr float kPictureX = -62;
constexpr float kFiguresX = 76;

struct TabLook {
  ShopPage page;
  const char* name;
  const char* key;
  const char* icon;
  const char* sheet;
  Color glow;
  Vec2 at;
  void (CurrencyShop::*open)();
  void (CurrencyShop::*purchase)(int);
};

// The press actions keep references to these rows, which works because the table lasts as long as
// the program.
constexpr TabLook kTabs[] = {
    {ShopPage::kGems,
     "Gem",
     "Gems",
     "gem",
     "gems",
     Color::Hex(0x8be0fb),
     {-462, 97},
     &CurrencyShop::OpenDiamondPanel,
     &CurrencyShop::PurchaseGemPack},
    {ShopPage::kCoins,
     "Coin",
     "Shop_Coins",
     "coin",
     "coins",
     Color::Hex(0xffe36b),
     {-462, -137},
     &CurrencyShop::OpenCoinPanel,
     &CurrencyShop::PurchaseCoinPack},
};

Text& AddExtra(Node& card, const char* icon, float y) {
  kit::Icon(card, icon, {kFiguresX - 40, y}, 30);
  return kit::Label(card, {}, {kFiguresX + 20, y}, {84, 28}, kit::kBody.Sized(20).Left());
}

CurrencyShop::PackTexts AddPackFace(Node& card, const TabLook& look, int pack) {
  const bool extras = CurrencyShop::HasExtras(pack);
  kit::Picture(card, "ui/shapes/glow", {kPictureX, 28}, {176, 176}).color = look.glow;
  kit::Picture(card, fmt::format("shop/{}/pack-{}", look.sheet, pack), {kPictureX, 28}, {154, 123});

  CurrencyShop::PackTexts texts;
  // With extras the value moves up to 78, which leaves room for their two lines at 6 and -25. The
  // tag stays 38 below the value, at 40 or, without extras, at 6.
  const float top = extras ? 78 : 44;
  texts.value = kit::Number(card, {kFiguresX, top}, 116, kit::kHeading);
  Node& tag = kit::Picture(card, "shop/offers/tag", {kFiguresX + 2, top - 38}, {116, 34}).GetNode();
  texts.bonus = kit::Label(tag, {}, {-4, 0}, {94, 26}, kit::kOutlined.Sized(17));
  // The customers and time texts stay empty handles for such a pack, so code that fills them has
  // to ask HasExtras first.
  if (!extras) return texts;

  texts.customers = AddExtra(card, "customer", 6);
  texts.time = AddExtra(card, "clock", -25);
  Node& rosette = kit::Picture(card, "shop/offers/rosette", {-120, 86}, {76, 76}).GetNode();
  kit::Label(rosette.SetRotation(14), kit::Key("Offer"), {}, {62, 26}, kit::kOutlined.Sized(18));
  return texts;
}

void AddTab(Node& contents, CurrencyShop& shop, const TabLook& look) {
  CurrencyShop::Tab& tab = shop.TabOf(look.page);
  tab.button = kit::Picture(contents, shop.buttonImage[0], look.at, {124, 176});
  Node& button = tab.button->GetNode();
  kit::MakeButton(button, fmt::format("{}Tab", look.name), [&shop, &look] { (shop.*look.open)(); });
  kit::Icon(button, look.icon, {0, 24}, 86);
  kit::Label(button, kit::Key(look.key), {0, -46}, {104, 34}, kit::kBody.Sized(24));

  tab.panel = contents.AddChild("packs").SetActive(false);
  for (int number = 1; number <= CurrencyShop::kPackCount; ++number) {
    // The number is the button's and the pack is what that button stands for. Place, picture and
    // name follow the pack, while the purchase is called with the number. If button 2 stood for
    // pack 4, its gem card would take the fourth place, be named GemPack4 and call
    // PurchaseGemPack(2).
    const int pack = CurrencyShop::kPackOfButton[number - 1];
    Node& card =
        kit::Card(*tab.panel, kit::InGrid(pack - 1, CurrencyShop::kPackCount, 3, kCardPitch, kCardsAt),
                  kCardSize, CurrencyShop::HasExtras(pack) ? kit::CardLook::kGold : kit::CardLook::kPlain);
    // Cards are listed in the order of the buttons, but the texts below in the order of the packs,
    // so one index does not fit both. A card starts at scale 0 and cannot be seen until it is
    // scaled up.
    tab.cards.push_back(card.SetScale(0));
    tab.packs[pack - 1] = AddPackFace(card, look, pack);
    kit::TextButton(card, fmt::format("{}Pack{}", look.name, pack), kit::Key("FREE"), {0, -69},
                    [&shop, &look, number] { (shop.*look.purchase)(number); },
                    {.size = {256, 58}, .textSize = 25});
  }
}

}  // namespace

kit::DialogParts ShopStall(Node& parent, float openScale) {
  const auto stall =
      kit::Dialog(parent, "Shop", {.size = kStallSize, .at = {0, -58}, .openScale = openScale});
  kit::Picture(stall.panel, "shop/stall/awning", {0, 262});
  kit::Ribbon(stall.panel, kit::Key("SHOP"), {0, 282}, 440);
  return stall;
}

void StockShopStall(const kit::DialogParts& stall, CurrencyShop& shop, kit::Action onClose) {
  // Must be set before the tabs are added, since AddTab gives each button the first of these
  // images.
  shop.buttonImage = {"ui/panels/card-dim", "ui/panels/card-gold"};
  for (const TabLook& look : kTabs) AddTab(stall.contents, shop, look);
  kit::CloseButton(stall, std::move(onClose));
}

}  // namespace zorvas

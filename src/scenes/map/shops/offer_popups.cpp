/*
 * Builds the sale button and the popups of three offers. Each popup starts in AddPackPopup, which
 * makes the dialog, puts the pack component on its root and registers it, and the builder then
 * fills the returned contents. AddPerks leaves the amounts blank and files their text fields in
 * the pack's figures under the product, so they can be filled in later. OfferSequence runs the
 * sale button and also names the chefs drawn in the starter and Kovis popups.
 */
#include <fmt/core.h>

#include "menus/offers/offer_packs.h"
#include "scenes/kit/kit.h"
#include "scenes/map/shops/shops.h"

namespace zorvas {
namespace {

// Must equal the number of tiles AddPerks adds, since InGrid is given it as the total: five with
// figures and one for no ads.
constexpr int kPerkCount = 6;
const kit::ButtonLook kClaimLook{.size = {280, 80}, .textSize = 31};

// `cell` is the size of a tile, without the gap. AddPerks adds 8 each way for the spacing, so
// tiles of 218 by 86 sit 226 by 94 apart.
struct PerkGrid {
  int columns;
  Vec2 cell;
  Vec2 at;
};

template <class Pack>
struct PackPopup {
  // Both members refer into the dialog, which stays in the scene after the builder returns; this
  // struct owns neither.
  Pack& pack;
  Node& contents;
};

// A popup with a close button, and its time left on the bottom edge.
template <class Pack>
PackPopup<Pack> AddPackPopup(const MapScene& scene, MapPanel id, const std::string& name,
                             const char* titleKey, Vec2 size) {
  const auto dialog =
      kit::Dialog(scene.Layer(MapLayer::kPopups), name,
                  {.size = size, .at = {0, -14}, .title = kit::Key(titleKey), .contentsWithBody = true});
  Pack& pack = dialog.root.Add<Pack>();
  // Half the height down and 8 back up: a popup 540 high puts the pill at 8 - 270 = -262, across
  // its bottom edge.
  pack.timeLeft = kit::Pill(dialog.contents, "clock", {0, 8 - size.y / 2}, 196).value;
  kit::CloseButton(dialog, [&pack] { pack.ClosePressed(); });
  scene.manager.Register(id, dialog.popup);
  return {pack, dialog.contents};
}

// A small tile with a picture on its left; returns the words on its right.
Text& AddPerk(Node& parent, Vec2 at, Vec2 size, const std::string& icon, const kit::Words& words,
              float textSize) {
  Node& tile = kit::Inset(parent, at, size);
  // The icon is a square 12 lower than the tile and 8 in from its left edge. In a tile of 270 by
  // 76 the side is 64 and the centre x is 8 + (64 - 270) / 2 = -95, so the icon spans -127 to -63.
  const float side = size.y - 12;
  kit::Icon(tile, icon, {8 + (side - size.x) / 2, 0}, side);
  // In the same tile the words are centred at 34 and 184 wide, from -58 to 126, which leaves 5
  // after the icon and 9 before the right edge.
  return kit::Label(tile, words, {side / 2 + 2, 0}, {size.x - side - 22, size.y - 6},
                    kit::kBody.Sized(textSize));
}

void AddPerks(OfferPack& pack, Node& parent, PURCHASE_ID product, const PerkGrid& grid) {
  const float figure = grid.cell.y * 0.42f;
  int index = 0;
  // Each call takes the next grid cell, so the order of the calls is the order of the tiles. The
  // calls inside the braces below run from left to right, as a braced list guarantees.
  const auto add = [&](const char* icon, const kit::Words& words, float textSize) -> Text& {
    const Vec2 at = kit::InGrid(index++, kPerkCount, grid.columns, grid.cell + Vec2{8, 8}, grid.at);
    return AddPerk(parent, at, grid.cell, icon, words, textSize);
  };
  pack.figures.push_back({.product = product,
                          .PackGems = add("gem", kit::Verbatim(), figure),
                          .PackCoins = add("coin", kit::Verbatim(), figure),
                          .PackCustomer = add("customer", kit::Verbatim(), figure),
                          .PackTime = add("clock", kit::Verbatim(), figure),
                          .supplyHours = add("supplies", {}, figure)});
  // Finds the supplies tile again through its text, which works only while AddPerk puts the label
  // directly into the tile.
  Node& supplies = *pack.figures.back().supplyHours->GetNode().Parent();
  const float side = grid.cell.y;
  // Lays the endless sign over the icon's lower right part. With a cell of 218 by 86 its centre is
  // about x -52, y -21.5, while the icon's centre is at x -64, y 0.
  kit::Picture(supplies, "shop/offers/endless", {side * 0.66f - grid.cell.x / 2, -side / 4},
               {side * 0.6f, side * 0.4f});
  // A phrase needs more room than a number, so it gets about two thirds of the figure size:
  // roughly 24 instead of 36 in a cell 86 high.
  add("shop/offers/no-ads", kit::Key("Offer_NoAds"), figure * 0.66f);
}

void AddChef(Node& parent, int avatar, Vec2 at, float scale) {
  kit::Animated(parent, fmt::format("people/chef-{}", avatar), at, scale);
}

void BuildStarterPack(const MapScene& scene) {
  constexpr float kPictureX = -238;
  constexpr float kPerksX = 222;
  const auto [pack, contents] = AddPackPopup<StarterPack>(scene, MapPanel::kStarterPack, "StarterPack",
                                                          "Offer_StarterPack", {980, 540});
  kit::Animated(contents, "ui/sunburst", {kPictureX, 10}, 1.1f);
  kit::Animated(contents, "ui/sparkles", {kPictureX, 20}, 1.5f);
  AddChef(contents, OfferSequence::kStarterAvatars[0], {kPictureX - 116, -92}, 1.1f);
  AddChef(contents, OfferSequence::kStarterAvatars[1], {kPictureX + 116, -92}, 1.1f);
  kit::Picture(contents, "shop/offers/hamper", {kPictureX, -62});
  kit::Label(contents, kit::Key("Offer_TwoChefs"), {kPictureX, -196}, {340, 42},
             kit::kHeading.Sized(29).Tinted(kit::kRose));

  AddPerks(pack, contents, PURCHASE_ID::STARTER_PACK, {2, {218, 86}, {kPerksX, 56}});
  // `[&pack = pack]` binds to the component on the dialog root. The lambda therefore doesn't
  // depend on the local PackPopup, which is gone once this builder returns.
  kit::TextButton(
      contents, "TakeStarterPack", kit::Key("CLAIM"), {kPerksX, -156},
      [&pack = pack] { pack.PurchaseStarterPack(); }, kClaimLook);
}

void BuildKovisPack(const MapScene& scene) {
  const auto [pack, contents] =
      AddPackPopup<KovisPack>(scene, MapPanel::kKovisPack, "KovisPack", "Offer_KovisPack", {820, 590});
  kit::Animated(contents, "ui/sunburst", {0, 70}, 0.95f);
  kit::Animated(contents, "ui/sparkles", {0, 90}, 1.8f);
  kit::Picture(contents, "shop/stall/podium", {0, -42});
  // The list holds avatar ids, not positions, so a separate index counts the places in the row.
  for (int index = 0; const int avatar : OfferSequence::kKovisAvatars) {
    AddChef(contents, avatar, kit::InRow(index++, OfferSequence::kKovisAvatars.size(), 190, {0, -46}), 1.05f);
  }
  kit::Label(contents, kit::Key("Offer_KovisOutfits"), {0, -122}, {720, 44});
  AddPerk(contents, {-156, -198}, {270, 76}, "shop/offers/no-ads", kit::Key("Offer_NoAds"), 22);
  kit::TextButton(
      contents, "TakeKovisPack", kit::Key("CLAIM"), {150, -198}, [&pack = pack] { pack.PurchaseKovisPack(); },
      kClaimLook);
}

void BuildLimitedOffer(const MapScene& scene) {
  // `name` serves twice: "MasterPack" gives the heading's key Offer_MasterPack and the button's
  // name TakeMasterPack.
  struct Side {
    PURCHASE_ID product;
    const char* name;
    const char* picture;
    kit::CardLook look;
  };
  constexpr Side kSides[] = {
      {PURCHASE_ID::GRAND_PACK_1, "MasterPack", "shop/offers/master", kit::CardLook::kPlain},
      {PURCHASE_ID::GRAND_PACK_2, "GrandPack", "shop/offers/grand", kit::CardLook::kGold}};

  const auto [pack, contents] =
      AddPackPopup<GrandPack>(scene, MapPanel::kGrandPack, "LimitedOffer", "Offer_Limited", {1160, 600});
  // PurchaseGrandPack is sent 1 for the first side and 2 for the second, so `number` starts at 1
  // and InRow gets one less. The press copies `number`; a reference would see the later increments
  // and outlive the loop.
  for (int number = 1; const Side& side : kSides) {
    Node& card = kit::Card(contents, kit::InRow(number - 1, 2, 546, {0, -10}), {534, 490}, side.look);
    kit::Animated(card, "ui/sunburst", {0, 104}, 0.58f);
    kit::Label(card, kit::Key(fmt::format("Offer_{}", side.name)), {0, 206}, {440, 46},
               kit::kHeading.Tinted(kit::kRose));
    kit::Picture(card, side.picture, {0, 100}, {284, 170});
    kit::Animated(card, "ui/sparkles", {0, 104});
    AddPerks(pack, card, side.product, {3, {162, 62}, {0, -62}});
    kit::TextButton(
        card, fmt::format("Take{}", side.name), kit::Key("CLAIM"), {0, -184},
        [&pack = pack, number] { pack.PurchaseGrandPack(number); }, kClaimLook);
    ++number;
  }
}

void BuildSaleButton(const MapScene& scene) {
  Node& layer = scene.Layer(MapLayer::kSideButtons);
  // The sequence hangs on the layer, not on the button it is given, so it doesn't share the
  // button's inactive state.
  auto& sequence = layer.Add<OfferSequence>();
  Node& button = layer.AddChild({}, {84, -176}, {136, 150}).SetAnchor(anchor::kTopLeft);
  kit::MakeButton(button, "SaleButton", [&sequence] { sequence.SaleClick(); });
  kit::Animated(button, "shop/sale", {0, 14});
  kit::Picture(button, "ui/controls/pill", {0, -50}, {120, 38});
  sequence.SaleText = kit::Number(button, {0, -50}, 100, kit::kBody.Sized(21));
  sequence.saleButton = button.SetActive(false);
}

}  // namespace

void BuildOffers(const MapScene& scene) {
  BuildSaleButton(scene);
  BuildKovisPack(scene);
  BuildLimitedOffer(scene);
  BuildStarterPack(scene);
}

}  // namespace zorvas

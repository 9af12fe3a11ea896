/*
 * Builds one card of the upgrade list inside a given cell and returns the component that runs it.
 * AddRow picks the component from the item's tab, then BuildUpgradeRow creates the card's
 * pictures, texts and marks and stores them in that component's fields. A press anywhere on the
 * card reaches the component through OnSelection.
 */
#include "scenes/map/upgrades/upgrade_row.h"

#include "model/design/upgrade_deseigner.h"
#include "progression/upgrades/upgrade_picture.h"
#include "scenes/kit/kit.h"

namespace zorvas {
namespace {

constexpr Vec2 kRowSize{488, 104};
constexpr Vec2 kPictureAt{-168, 3};
constexpr Vec2 kMarkAt{198, 3};
constexpr float kTextLeft = -94;
constexpr float kDotPitch = 33;
constexpr Color kOrdinaryTile = Color::Hex(0xbfe8e0);
constexpr Color kPremiumTile = Color::Hex(0xb98cf0);

// An item answers for the current area, but every area's rows are built at once.
int DotCount(const UpgradeItem& item, int area) {
  if (item.Tab() != UpGradeScreenId::ChefScreen) return item.MaxLevel();
  return UpgradeDeseigner::Instance().GetServiceMaxUpgradeLevel(area, item.Service());
}

UpgradeListItemInfo& AddRow(Node& card, const UpgradeItem& item) {
  // The tabs are tested first, so IsPremium only decides between the two kinds of row left over
  // for the remaining tab.
  if (item.Tab() == UpGradeScreenId::FoodScreen) return card.Add<FoodListItemInfo>(item);
  if (item.Tab() == UpGradeScreenId::ChefScreen) return card.Add<ServiceListItemInfo>(item);
  if (item.IsPremium()) return card.Add<SuperStoveItemInfo>(item);
  return card.Add<MachineListItemInfo>(item);
}

}  // namespace

UpgradeListItemInfo& BuildUpgradeRow(Node& cell, std::string name, const UpgradeItem& item, int area) {
  Node& card = kit::Card(cell, {}, kRowSize);
  auto& row = AddRow(card, item);
  row.BgImage = card.Get<Image>();
  kit::MakeButton(card, std::move(name), [&row] { row.OnSelection(); });

  kit::Picture(card, "ui/shapes/round", kPictureAt, {122, 78}).color =
      item.IsPremium() ? kPremiumTile : kOrdinaryTile;
  row.picture = card.AddChild("picture", kPictureAt, {112, 78}).Add<UpgradePicture>();
  row.picture->everyBurner = true;
  row.picture->Show(item);
  // Positions are centres: adding half of the 256 width puts the text's left edge at kTextLeft.
  row.Tittle = kit::Label(card, "", {kTextLeft + 128, 21}, {256, 42}, kit::kBody.Left());

  if (item.IsPremium()) {
    kit::Animated(card, "ui/sparkles", kPictureAt, 0.45f);
    kit::Icon(card, "crown", {kTextLeft + 16, -16}, 34);
    kit::Label(card, kit::Key("Upgrades_Premium"), {kTextLeft + 140, -17}, {200, 30},
               kit::kCaption.Tinted(Color::Hex(0x7443bd)).Left());
  }
  // Dots go in from left to right, so DotImages[0] is the leftmost, at -81, and the next stands at
  // -48. A maximum of zero adds none.
  for (int dot = 0; dot < DotCount(item, area); ++dot) {
    row.DotImages.push_back(
        kit::Picture(card, "upgrades/marks/pip-off", {kTextLeft + 13 + dot * kDotPitch, -17}));
  }

  // The three marks share one spot, and nothing here chooses between them.
  row.recommended = kit::Animated(card, "upgrades/recommended", kMarkAt).GetNode();
  row.locked = kit::Icon(card, "lock", kMarkAt).GetNode();
  row.complete = kit::Icon(card, "tick", kMarkAt).GetNode();
  return row;
}

}  // namespace zorvas

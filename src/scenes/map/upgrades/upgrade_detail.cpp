/*
 * Builds the detail side of the upgrade screen: a showroom and a title, with either the gains and
 * the upgrade button or a lock notice below. An UpgradeDetailPanel on the given node receives the
 * texts, bars and pictures to fill in. The FoodUpgradeManager gets that panel, the festoons, the
 * effect and the button's node, and handles the press.
 */
#include "scenes/map/upgrades/upgrade_detail.h"

#include "progression/upgrades/food_upgrade_manager.h"
#include "progression/upgrades/upgrade_bar.h"
#include "progression/upgrades/upgrade_detail_panel.h"
#include "progression/upgrades/upgrade_picture.h"
#include "scenes/kit/kit.h"

namespace zorvas {
namespace {

constexpr float kWidth = 588;
constexpr Vec2 kShowroomAt{0, 104};
constexpr Vec2 kPictureAt{0, -2};
// The slots are all made here and start inactive, so an item with more than six pictures would
// find no node for the rest.
constexpr int kMostSlots = 6;

struct BarLook {
  Measure measure;
  const char* key;
  const char* icon;
};

// Each row becomes a bar stored under its measure, so a measure listed twice would replace the
// first bar's entry.
constexpr BarLook kBars[] = {
    {Measure::kQuantity, "Quantity", "upgrades/marks/plates"},
    {Measure::kCookingTime, "Cooking_Time", "clock"},
    {Measure::kBurningTime, "Burning_Time", "upgrades/marks/flame"},
    {Measure::kFoodPrice, "Food_Price", "coin"},
    {Measure::kWalkSpeed, "Walk_Speed", "chef-hat"},
    {Measure::kExtraTip, "Extra_Tip", "coin"},
    {Measure::kWaitTime, "Wait_Time", "heart"},
};

void BuildShowroom(Node& room, UpgradeDetailPanel& detail, FoodUpgradeManager& screen) {
  // Later children draw over earlier ones, so the order of these calls is the depth: wall, glow,
  // curtains, festoons, stand, and then the picture.
  detail.upgradeBgImage = kit::Picture(room, "upgrades/showroom/wall");
  detail.glow = room.AddChild("glow", {}, {560, 276}).SetClipping(true);
  kit::Animated(*detail.glow, "ui/sunburst", kPictureAt, 1.1f);
  kit::Animated(*detail.glow, "ui/sparkles", kPictureAt).GetNode().SetScale({1.5f, 1.1f});
  kit::Picture(room, "upgrades/showroom/curtains");
  screen.festoons = kit::Animated(room, "upgrades/festoons", {0, 108});
  kit::Picture(room, "upgrades/showroom/stand", {0, -58});

  detail.picture = room.AddChild("picture", kPictureAt, {300, 172}).Add<UpgradePicture>();
  detail.picture->standing = true;
  // The slots pair off to the left and right, from the floor up.
  for (int slot = 0; slot < kMostSlots; ++slot) {
    // `slot / 2` is whole-number division, so slots 0 and 1 share the row at -100, 2 and 3 the one
    // at -44, and 4 and 5 the one at 12.
    const Vec2 at{slot % 2 == 0 ? -210.f : 210.f, -100.f + slot / 2 * 56};
    Node& node = kit::Picture(room, "ui/shapes/disc", at, {52, 52}).GetNode().SetActive(false);
    node.Get<Image>()->color = kit::kCream.WithAlpha(0.9f);
    detail.slots.push_back(node.Add<UpgradePicture>());
  }
  detail.ItemTittleText = kit::Label(room, "", {0, 108}, {300, 44}, kit::kOutlined.Sized(30));
}

// Not a ProgressBar, whose least width would hide a small gain.
Image& AddFill(Node& track, const std::string& sprite) {
  // Takes 7 off the track each way, leaving a rim of 3.5 on every side: a track of 196 by 26 holds
  // a fill of 189 by 19.
  Image& fill = kit::Picture(track, sprite, {}, track.Size() - Vec2{7, 7});
  fill.fill = Image::Fill::kHorizontal;
  return fill;
}

UpgradeBar& BuildBar(Node& parent, const BarLook& look) {
  // The line gets no place of its own, so all the bars start on top of each other at the parent's
  // centre.
  Node& line = parent.AddChild("bar", {}, {kWidth, 39});
  kit::Icon(line, look.icon, {-262, 0}, 34);
  kit::Label(line, kit::Key(look.key), {-150, 0}, {174, 38}, kit::kBody.Sized(21).Left());

  auto& bar = line.Add<UpgradeBar>();
  Node& track = kit::Picture(line, "ui/controls/bar-track", {42, 0}, {196, 26}).GetNode();
  // The green fill must come first, because the orange one covers it up to the current value and
  // leaves just the gain in sight. With 0.4 now and 0.6 after the upgrade, green shows from 0.4 to
  // 0.6; in reverse order it would hide the orange.
  bar.afterUpgradeProgressBar = AddFill(track, "ui/controls/bar-green");
  bar.currentUpgradeProgressBar = AddFill(track, "ui/controls/bar-orange");
  bar.upgradeText = kit::Number(line, {214, 0}, 138, kit::kBody.Sized(23));
  return bar;
}

void BuildOffer(Node& row, UpgradeDetailPanel& detail, FoodUpgradeManager& screen) {
  const auto xp = kit::Amount(row, "xp", {-206, 0}, 160, kit::kBody.Sized(23).Tinted(Color::Hex(0x7443bd)));
  detail.ItemXpGroup = xp.node;
  detail.ItemXpText = xp.value;

  // The button is split between two holders: the detail panel gets its face and label, while the
  // screen gets its node and the press.
  const auto button =
      kit::TextButton(row, "UpgradeButton", "", {0, 0}, [&screen] { screen.OnUpgradeButtonPress(); },
                      {.size = {240, 76}, .textSize = 30});
  detail.upgradeButtonFace = button.face;
  detail.ItemUpgradeButtonText = button.label;
  screen.upgradeButtonTransform = button.node;

  const auto price = kit::Pill(row, "gem", {218, 2}, 140);
  detail.ItemUpgradePriceGroup = price.node;
  detail.ItemUpgradePriceText = price.value;
  detail.ItemUpgradePriceCoinImage = price.icon;
}

void BuildLockNotice(Node& notice, UpgradeDetailPanel& detail) {
  kit::Icon(notice, "lock", kShowroomAt + Vec2{0, -20}, 96);
  Node& inset = kit::Inset(notice, {0, -150}, {kWidth, 206});
  detail.ItemUnlockText = kit::Label(inset, "", {0, 34}, {540, 60}, kit::kHeading);
  kit::Label(inset, kit::Key("Upgrades_Locked_Hint"), {0, -34}, {520, 64}, kit::kCaption.Sized(23));
}

}  // namespace

void BuildUpgradeDetail(Node& node, FoodUpgradeManager& screen) {
  auto& detail = node.Add<UpgradeDetailPanel>();
  screen.detailPanel = detail;
  BuildShowroom(node.AddChild("showroom", kShowroomAt), detail, screen);
  detail.MainTittleText = kit::Ribbon(node, "", {6, 282}, 520);

  detail.UpgradeInfoPanel = node.AddChild("info");
  Node& gains = kit::Inset(*detail.UpgradeInfoPanel, {0, -109}, {kWidth, 128});
  detail.description = kit::Label(gains, "", {}, {548, 68}, kit::kCaption.Sized(23));
  for (const BarLook& look : kBars) detail.bars[look.measure] = BuildBar(gains, look);
  BuildOffer(detail.UpgradeInfoPanel->AddChild("offer", {0, -218}), detail, screen);

  // Covers the same area as the info panel, which starts active, so this one starts switched off
  // to keep the two from overlapping.
  detail.LockInfoPanel = node.AddChild("lock").SetActive(false);
  BuildLockNotice(*detail.LockInfoPanel, detail);
  // Added last and outside both panels, so the effect plays over the picture and isn't switched
  // off with either of them.
  screen.upgradeAnimator = kit::Animated(node, "upgrades/effect", kShowroomAt + kPictureAt);
}

}  // namespace zorvas

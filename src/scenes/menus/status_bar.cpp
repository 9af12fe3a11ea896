/*
 * Builds the bar of experience, coins, gems and supplies at the top left and stores its changing
 * parts in GameHud. AddCounter makes a capsule and registers its icon as the target of the fly-ins
 * of one type, and AddFigure adds the number. The star of the experience group is a target too, so
 * GameHudEffect must exist before the bar is built.
 */
#include "kitchen/fly_ins/reward_fly_in.h"
#include "menus/controller/game_manager.h"
#include "menus/supplies/game_hud.h"
#include "model/signals.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/menu_panels.h"

namespace zorvas {
namespace {

constexpr float kHeight = 64;
constexpr float kPillHeight = 46;

struct Counter {
  Node& node;
  Node& plus;
};

// A capsule that is all one button, with its icon on the left end and a plus on the right.
Counter AddCounter(Node& bar, const char* name, EFFECT_TYPE type, const char* icon, float left, float width,
                   kit::Action onClick) {
  // `left` is the capsule's left edge. Coins run from 262 to 482, gems from 502 to 692 and
  // supplies from 712, so 20 stay free between them; a wider capsule means moving those to its
  // right.
  Node& node = bar.AddChild(name, {left + width / 2, 0}, {width, kHeight});
  node.Add<Button>(std::move(onClick));
  // The pill is 12 shorter than the node at each end, so the icon overhangs its left end by 16.
  kit::Picture(node, "ui/controls/pill", {}, {width - 24, kPillHeight});
  GameHudEffect::Insatnce->SetTarget(type, kit::Icon(node, icon, {26 - width / 2, 1}, 60).GetNode());
  Node& plus = kit::Picture(node, "ui/buttons/round-green", {width / 2 - 24, -1}, {48, 48}).GetNode();
  kit::Icon(plus, "plus", {0, 2}, 28);
  return {node, plus};
}

Text& AddFigure(const Counter& counter) {
  // The 110 taken off keeps the number clear of the icon and the plus: coins get 110 of 220.
  return kit::Number(counter.node, {4, 0}, counter.node.Size().x - 110, kit::kBody.Sized(24));
}

void AddXp(Node& bar, GameHud& hud) {
  Node& group = bar.AddChild("xp", {48, 0});
  hud.XpBarTransform = group;
  hud.XpBar = kit::Bar(group, {102, -1}, {170, 36}, kit::Tone::kBlue);
  hud.CurrentXpPoints = kit::Number(group, {108, -1}, 136, kit::kOutlined.Sized(19));
  Node& star = kit::Icon(group, "xp", {0, 2}, 76).GetNode();
  hud.CurrentXpLevel = kit::Number(star, {0, -3}, 40, kit::kOutlined.Sized(24));
  GameHudEffect::Insatnce->SetTarget(EFFECT_TYPE::XP, star);
}

// The page is captured by value, since the parameter is gone by the time of a press.
kit::Action ShopOpener(ShopPage page) {
  return [page] { Signals().openMapShop(page); };
}

}  // namespace

void BuildStatusBar(Node& parent) {
  Node& bar = parent.AddChild("status bar", {0, -42}).SetAnchor(anchor::kTopLeft);
  GameHud& hud = bar.Add<GameHud>();
  AddXp(bar, hud);
  hud.CurrentCoins = AddFigure(
      AddCounter(bar, "CoinsButton", EFFECT_TYPE::COINS, "coin", 262, 220, ShopOpener(ShopPage::kCoins)));
  hud.CurrentGems = AddFigure(
      AddCounter(bar, "GemsButton", EFFECT_TYPE::GEMS, "gem", 502, 190, ShopOpener(ShopPage::kGems)));

  const Counter supplies = AddCounter(bar, "SuppliesButton", EFFECT_TYPE::ENERGY, "supplies", 712, 300,
                                      [] { GameManager::Instance()->OpenGetEnergyPanel(); });
  hud.suppliesButton = supplies.node;
  // AddFigure would centre the number, but this capsule also holds the clock. The number covers
  // -92 to -8 and the clock -6 to 98.
  hud.CurrentEnergy = kit::Number(supplies.node, {-50, 0}, 84, kit::kBody.Sized(24));
  Node& clock = kit::Picture(supplies.node, "ui/shapes/round", {46, 0}, {104, 32}).GetNode();
  clock.Get<Image>()->color = Color::Hex(0xf7dcab);
  hud.SupplyTime = kit::Number(clock, {}, 94, kit::kCaption.Sized(19));
}

}  // namespace zorvas

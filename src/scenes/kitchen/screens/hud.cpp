/*
 * Builds the row along the top of the screen and the objective panel that waits above it. HudMenu
 * is added first, and the helpers fill its fields with the texts and nodes they create, leaving
 * the texts blank for it to write. Buttons act through callbacks, so the managers behind them are
 * looked up when pressed.
 */
#include "kitchen/screens/hud_menu.h"
#include "kitchen/screens/play_animation_manager.h"
#include "kitchen/screens/star_bar.h"
#include "model/progress/game_data.h"
#include "model/text/string_constant.h"
#include "scenes/kitchen/screens/panels.h"
#include "scenes/kitchen/screens/pieces.h"

namespace zorvas {
namespace {

// Height of the top row, measured from the anchors on the screen's upper edge. The counters sit on
// it, and the buttons and closed sign hang a few units lower.
constexpr float kRow = -39;

// Both counters, customers and clock, are made at this same spot, so they overlap if both are
// active. The caller reaches the pill as the text's parent and can hide it whole.
Text& BuildCounter(Node& parent, const std::string& icon) {
  Node& pill = kit::Picture(parent, "ui/controls/pill", {112, kRow}, {150, 50}).GetNode();
  pill.SetAnchor(anchor::kTopLeft);
  kit::Icon(pill, icon, {-68, 0}, 62);
  return kit::Number(pill, {14, 0}, 96, kit::kBody.Sized(28));
}

void BuildCoinCounter(Node& parent, HudMenu& hud) {
  Node& pill = kit::Picture(parent, "ui/controls/pill", {20, kRow}, {500, 50}).GetNode();
  pill.SetAnchor(anchor::kTop);
  hud.coinText = kit::Number(pill, {-173, 0}, 76, kit::kBody.Sized(28));
  hud.bar = BuildStarBar(pill, {46, 0}, {350, 28}, 50);
  hud.CoinTarget = kit::Icon(pill, "coin", {-242, 0}, 62).GetNode();
  // Placed at the coin icon's own position, so the icon has to be made first. Both are children of
  // the pill and share its coordinates.
  hud.CoinEffect = kit::Animated(pill, "ui/landing", hud.CoinTarget->Position());
}

void BuildButtons(Node& parent, HudMenu& hud) {
  // Instance() is called at the press and not here, because BuildKitchenScreens builds the HUD
  // before the pause menu, which adds PlayAnimationManager.
  const auto openBook = [] { PlayAnimationManager::Instance()->RecipeBookPressed(); };
  hud.RecBookObject =
      kit::RoundButton(parent, "RecipeBookButton", "book", {-128, kRow - 2}, openBook, kit::Tone::kOrange, 68)
          .node;
  hud.PausePanel = kit::RoundButton(
                       parent, "PauseButton", "pause", {-48, kRow - 2}, [&hud] { hud.InitPausePanel(); },
                       kit::Tone::kRose, 68)
                       .node;
  // Both buttons start hidden, and hud keeps their nodes to show them later.
  hud.RecBookObject->SetAnchor(anchor::kTopRight).SetActive(false);
  hud.PausePanel->SetAnchor(anchor::kTopRight).SetActive(false);
}

// The customer and time rows use the same place in the panel, like the counters above. hud gets
// each row's node, found as its number's parent, so that one can be shown without the other.
Text& BuildGoalRow(Node& panel, const std::string& icon, const std::string& caption) {
  Node& row = kit::Inset(panel, {0, -128}, {420, 78});
  kit::Icon(row, icon, {-164, 0}, 62);
  kit::Label(row, kit::Key(caption), {-24, 0}, {190, 40}, kit::kBody.Tinted(kit::kBrown).Left());
  return kit::Number(row, {130, 0}, 116, kit::kHeading.Sized(36).Right());
}

void BuildObjective(Node& parent, HudMenu& hud) {
  // The panel starts out of sight and inactive, ready to be moved down into view.
  constexpr Vec2 kAboveTheScreen{0, 760};
  hud.ObjectivePanelBlackScreen = kit::Dimmer(parent).SetActive(false);
  hud.ObjectivePanel = parent.AddChild("Objective", kAboveTheScreen).SetActive(false);

  Node& panel = kit::Frame(*hud.ObjectivePanel, {0, -16}, {520, 420});
  kit::Animated(panel, "ui/sunburst", {0, 72}, 0.5f);
  kit::Picture(panel, "screens/decor/coins", {0, 72});
  kit::Animated(panel, "ui/sparkles", {0, 80});
  // The stored level counts from zero: 0 is shown as level 1. The ribbon's text is set once, here,
  // and hud keeps no handle to it.
  const int level = GameData::Instance().UserCurrentLevel() + 1;
  kit::Ribbon(panel, StringConstant::Level + " " + std::to_string(level), {0, 210}, 564);
  hud.coinGoalText = kit::Label(panel, "", {0, -44}, {440, 56}, kit::kHeading.Sized(36));

  hud.customerGoalText = BuildGoalRow(panel, "customer", "Objective_Customers");
  hud.CustomerGoalObject = hud.customerGoalText->GetNode().Parent();
  hud.TimerGoalText = BuildGoalRow(panel, "clock", "Objective_Time");
  hud.TimerGoalObject = hud.TimerGoalText->GetNode().Parent();
}

}  // namespace

void BuildHud(Node& parent) {
  auto& hud = parent.Add<HudMenu>();
  hud.customerText = BuildCounter(parent, "customer");
  hud.CustomerObject = hud.customerText->GetNode().Parent();
  hud.TimerText = BuildCounter(parent, "clock");
  hud.TimerObject = hud.TimerText->GetNode().Parent();

  hud.ClosedBaner = kit::Animated(parent, "screens/closed-sign", {288, kRow - 6});
  hud.ClosedBaner->GetNode().SetAnchor(anchor::kTopLeft);
  // Hangs on the sign's "board" part, so the text moves with the sign's animation.
  hud.ClosedText =
      kit::Label(hud.ClosedBaner->AddSocket("board"), "", {}, {158, 38}, kit::kOutlined.Sized(25));

  BuildCoinCounter(parent, hud);
  BuildButtons(parent, hud);
  BuildObjective(parent, hud);
}

}  // namespace zorvas

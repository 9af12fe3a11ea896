/*
 * Builds the offer made when a level is narrowly missed: progress on a star bar, a remedy with its
 * stock, and buttons to watch a video or pay with gems. One SoCloseMenu takes every press and
 * holds handles to the parts that change. It is created first, so the builders can fill it in as
 * they go.
 */
#include "kitchen/screens/so_close_menu.h"
#include "kitchen/screens/star_bar.h"
#include "scenes/kitchen/screens/panels.h"
#include "scenes/kitchen/screens/pieces.h"

namespace zorvas {
namespace {

void BuildBar(Node& contents, SoCloseMenu& menu) {
  menu.bar = BuildStarBar(contents, {-10, 84}, {470, 36}, 62);
  for (int star = 0; star < StarBar::kStars; ++star) {
    // Each coin target hangs 48 below its mark as a child, so it follows when the mark is moved
    // along the bar.
    const kit::AmountParts target =
        kit::Amount(*menu.bar->marks[star], "coin", {0, -48}, 100, kit::kBody.Sized(21));
    menu.targetLabels[star] = target.node;
    menu.targetTexts[star] = target.value;
  }
  menu.coinTextPosition = kit::Bubble(menu.bar->GetNode(), {0, 74}, {112, 68});
  // The figure is a child of the bubble, so moving coinTextPosition takes it along.
  menu.coinText = kit::Number(*menu.coinTextPosition, {0, 2}, 86, kit::kBody.Sized(28));
}

// Returns the figure of the stock.
Text& BuildRemedy(Node& contents, const std::string& icon, const std::string& caption) {
  Node& row = kit::Inset(contents, {0, -72}, {540, 136});
  kit::Animated(row, "ui/sunburst", {-200, 0}, 0.32f);
  kit::Icon(row, icon, {-200, 0}, 96);
  kit::Label(row, kit::Key("Need_Help"), {-4, 32}, {270, 34}, kit::kCaption.Sized(23));
  kit::Label(row, kit::Key(caption), {-4, -20}, {270, 72}, kit::kBody.Sized(28));
  kit::Card(row, {198, 0}, {118, 110});
  kit::Label(row, kit::Key("SoClose_Stock"), {198, 26}, {98, 28}, kit::kCaption.Sized(17));
  return kit::Number(row, {198, -12}, 90, kit::kHeading.Sized(38));
}

void BuildButtons(Node& contents, SoCloseMenu& menu) {
  constexpr float kRow = -198;
  // Both lines are blank because the menu writes them through Watch and Vedio.
  const TwoLineButton video =
      VideoButton(contents, "SoCloseVideo", "", "", {-135, kRow}, [&menu] { menu.OnWatchVideoPressed(); });
  menu.VideoButton = video.node;
  menu.Watch = video.upper;
  menu.Vedio = video.lower;

  const kit::ButtonParts use =
      kit::TextButton(contents, "SoCloseUse", kit::Key("Use"), {135, kRow}, [&menu] { menu.OnCoinPressed(); },
                      {.size = kMainButtonSize, .textSize = 31});
  const kit::AmountParts price = kit::Amount(use.node, "gem", {6, 4}, 140, kit::kOutlined.Sized(30));
  menu.UseButton = use.node;
  // The label and the price share one button, and the menu holds their nodes together.
  menu.GemButtons = {use.label.GetNode(), price.node};
  menu.GemValueText = price.value;
}

}  // namespace

Popup& BuildSoCloseOffer(Node& parent) {
  // The menu goes on parent, not on the panel's root, so that it exists before the panel and the
  // close handler can capture it.
  auto& menu = parent.Add<SoCloseMenu>();
  const auto panel =
      LevelPanel(parent, "SoClose",
                 {.size = {620, 552}, .at = {0, -36}, .title = kit::Key("So_Close"), .onClose = [&menu] {
                    menu.OnClosePressed();
                  }});
  ChefFigure(panel.panel, {-450, -270}, 1.6f, Chef::IDOL);
  BuildBar(panel.contents, menu);
  menu.TimeValueText = BuildRemedy(panel.contents, "clock", "Add_10_Sec_Time");
  // The stock figure's parent is the whole row, which lets the menu show or hide this remedy at
  // once. Both remedies lie on the same spot, so this relies on the figure being added straight to
  // the row.
  menu.TimerObject = menu.TimeValueText->GetNode().Parent();
  menu.CustomerValueText = BuildRemedy(panel.contents, "customer", "Add_1_Customer");
  menu.CustomerObject = menu.CustomerValueText->GetNode().Parent();
  BuildButtons(panel.contents, menu);

  BuildPurse(panel.root);
  return panel.popup;
}

}  // namespace zorvas

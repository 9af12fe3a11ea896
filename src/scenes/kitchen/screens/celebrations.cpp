/*
 * Builds the panels that close a level or the game: the level-end banner, the rating request and
 * the screen for finishing every level. They share the chef figures and the LevelPanel frame. The
 * banner also tells UIManager how long the chef's happy and sad clips last, so UIManager must
 * exist before it is built.
 */
#include "kitchen/screens/game_over.h"
#include "kitchen/screens/level_complete_screen.h"
#include "kitchen/screens/rate_us.h"
#include "kitchen/screens/ui_manager.h"
#include "model/constant.h"
#include "scenes/kitchen/screens/panels.h"
#include "scenes/kitchen/screens/pieces.h"

namespace zorvas {

Popup& BuildLevelEndBanner(Node& parent) {
  constexpr Vec2 kFeet{0, -190};
  constexpr float kScale = 1.7f;
  const auto panel = LevelPanel(parent, "LevelEnd", {.at = {}, .framed = false});

  // Groups the sunburst, the happy chef and the garland, so that the winning picture can be
  // switched as one object.
  Node& completed = panel.contents.AddChild("completed");
  kit::Animated(completed, "ui/sunburst", {0, 50}, 1.7f);
  Animator& chef = ChefFigure(completed, kFeet, kScale, Chef::HAPPY);
  kit::Animated(completed, "screens/garland", {0, -186}, 0.9f);
  // Lengths come from the rig's clips, so timing based on them follows the animation when it is
  // changed. Both are read from this one figure.
  UIManager::Instance()->happy = chef.ClipLength("happy");
  UIManager::Instance()->sad = chef.ClipLength("sad");

  auto& banner = panel.root.Add<LevelCompleteScreen>();
  // The order matters: the winning group is at index 0 and the angry chef at index 1.
  banner.GirlObjects = {completed, ChefFigure(panel.contents, kFeet, kScale, Chef::ANGRY).GetNode()};
  banner.gameOverText = kit::Ribbon(panel.contents.AddChild("title", {0, -160}).SetScale(1.25f), "", {}, 600);
  return panel.popup;
}

Popup& BuildRateUs(Node& parent) {
  const auto panel = LevelPanel(
      parent, "RateUs",
      {.size = {580, 564}, .at = {20, -32}, .title = kit::Key("RATE_US"), .onClose = RateUs::OnClosePressed},
      kit::Backdrop::kBlurred);
  Node& contents = panel.contents;
  // Clipping cuts the chef to a bust. The inset is 196 high, so its lower edge is at -98, and the
  // figure placed at -184 starts 86 below it.
  Node& window = kit::Inset(contents, {0, 122}, {440, 196}).AddChild("window").Stretch().SetClipping(true);
  kit::Animated(window, "ui/sunburst", {}, 0.9f);
  // Belongs to the clipped window, while the stars and texts belong to `contents` and are free of
  // its edges.
  ChefFigure(window, {0, -184}, 1.04f, Chef::IDOL);
  kit::Animated(contents, "screens/five-stars", {0, 10});
  kit::Label(contents, kit::Key("Do_you"), {0, -72}, {460, 40}, kit::kBody.Sized(28));
  kit::Label(contents, kit::Key("like_this_game"), {0, -110}, {460, 40}, kit::kBody.Sized(28));
  kit::TextButton(contents, "RateButton", kit::Key("Rate_Us"), {0, -198}, RateUs::OnRateUsPressed,
                  {.size = {320, 84}, .icon = "thumbs-up", .textSize = 30});
  return panel.popup;
}

void BuildAllLevelsDone(Node& parent) {
  // Added before the panel because the close button's callback refers to it. It sits on `parent`,
  // not on the panel it controls, and gets the panel once that is built.
  auto& popup = parent.Add<GameOver>();
  const auto panel = LevelPanel(parent, "AllDone",
                                {.size = {820, 560},
                                 .at = {0, -30},
                                 .title = kit::Key("CONGRATULATIONS"),
                                 .onClose = [&popup] { popup.OnClosePressed(); }},
                                kit::Backdrop::kBlurred);
  popup.panel = panel.popup;

  Node& contents = panel.contents;
  kit::Animated(panel.panel, "ui/sunburst", {0, 90}, 0.7f);
  kit::Icon(contents, "trophy", {0, 86}, 190);
  kit::Animated(contents, "ui/sparkles", {0, 100}, 1.4f);
  // The whole family of chefs, three on either side of the cup.
  for (int chef = 0; chef < kChefCount; ++chef) {
    // Even numbers go left and odd ones right. The integer division must come before the
    // multiplication, so that pairs share a distance: chefs 0 and 1 stand at -142 and 142, 2 and 3
    // at -232 and 232, 4 and 5 at -322 and 322.
    const float x = (chef % 2 ? 1 : -1) * (142.f + chef / 2 * 90);
    Animator& figure = kit::Animated(contents, "people/chef-" + std::to_string(chef), {x, -28}, 0.8f);
    figure.SetInteger("ChefState", Chef::HAPPY);
  }
  kit::Label(contents, kit::Key("AllDone_Message"), {0, -96}, {720, 96}, kit::kBody.Sized(27));
  kit::TextButton(contents, "InstallButton", kit::Key("AllDone_Install"), {0, -198},
                  [&popup] { popup.OnInstallPressed(); }, {.size = {440, 84}, .icon = "download"});
}

}  // namespace zorvas

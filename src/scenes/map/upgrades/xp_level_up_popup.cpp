/*
 * Builds the level-up dialog within an inactive panel on the notices layer and hands its parts to
 * the XpLevelUpScreen on that panel. BuildReward makes the five reward cards, each returned as its
 * card, icon and number. The button calls CloseLevelUpPopup, and the map's manager receives the
 * whole panel as XPLevelPanel.
 */
#include "kitchen/effects/paper_effect.h"
#include "progression/xp/xp_level_up_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/effect_builders.h"
#include "scenes/map/map_parts.h"

namespace zorvas {
namespace {

constexpr Vec2 kMedalAt{0, 118};

// Every card is built at the centre of the row; no spacing is set here.
XpLevelUpScreen::Reward BuildReward(Node& row, const std::string& icon) {
  Node& card = kit::Card(row, {}, {148, 132}, kit::CardLook::kGold);
  return {card, kit::Icon(card, icon, {0, 22}, 68).GetNode(),
          kit::Number(card, {0, -32}, 120, kit::kBody.Sized(28))};
}

}  // namespace

void BuildXpLevelUpScreen(const MapScene& scene) {
  // The dialog and the paper effect both hang under this panel, so they stay inactive with it.
  Node& panel = scene.Layer(MapLayer::kNotices).AddChild("XpLevelPanel").Stretch().SetActive(false);
  auto& screen = panel.Add<XpLevelUpScreen>();
  const auto dialog = kit::Dialog(panel, "XpLevelUp",
                                  {.size = {620, 590},
                                   .at = {0, -26},
                                   .title = kit::Key("Level_Up"),
                                   .openScale = XpLevelUpScreen::kOpenScale});
  screen.PopupPanel = dialog.popup;

  kit::Animated(dialog.panel, "people/guide", {-455, -290});
  // Clips the sunburst to this box. Taking the box's position from the medal's gives {0, 68},
  // which keeps the rays centred behind the medal.
  Node& light = dialog.panel.AddChild("light", {0, 50}, {560, 390}).SetClipping(true);
  kit::Animated(light, "ui/sunburst", kMedalAt - light.Position(), 1.4f);

  Node& medal = kit::Animated(dialog.contents, "upgrades/medal", kMedalAt).GetNode();
  kit::Label(medal, kit::Key("LEVEL"), {0, 38}, {104, 28}, kit::kOutlined.Sized(20));
  screen.XplevelText = kit::Number(medal, {0, -12}, 116, kit::kTitle.Sized(68));
  kit::Animated(medal, "ui/sparkles").GetNode().SetScale(1.4f);

  kit::Label(dialog.contents, kit::Key("You_Get"), {0, -16}, {440, 40}, kit::kHeading.Sized(28));
  Node& row = dialog.contents.AddChild("rewards", {0, -106});
  screen.coins = BuildReward(row, "coin");
  screen.gems = BuildReward(row, "gem");
  screen.supplies = BuildReward(row, "supplies");
  screen.customer = BuildReward(row, "customer");
  screen.time = BuildReward(row, "clock");

  kit::TextButton(dialog.contents, "XpCollect", kit::Key("Awesome"), {0, -220},
                  [&screen] { screen.CloseLevelUpPopup(); }, {.size = {280, 76}, .textSize = 30});
  screen.PaperEffectObject = BuildPaperEffect(panel);
  scene.manager.XPLevelPanel = panel;
}

}  // namespace zorvas

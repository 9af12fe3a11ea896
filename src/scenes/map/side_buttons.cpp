/*
 * Fills the side button layer with a row of round buttons at the bottom right, taken from a table,
 * and two medallions at the bottom left. Presses go to MapScreen, except for the avatars
 * medallion, which asks the manager to open its panel. The screen also keeps the new-item badge
 * and the video medallion so that it can switch them.
 */
#include <fmt/core.h>

#include "model/progress/game_data.h"
#include "progression/map/map_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_parts.h"

namespace zorvas {
namespace {

using kit::Tone;

struct CornerButton {
  const char* name;
  const char* icon;
  Tone tone;
  // Points to a MapScreen method without arguments, so adding a button takes just a new row in the
  // table.
  void (MapScreen::*press)();
};

// From the bottom right corner inwards.
constexpr CornerButton kCornerButtons[] = {
    {"ExitButton", "power", Tone::kRose, &MapScreen::OnQuit},
    {"AboutButton", "info", Tone::kTeal, &MapScreen::OnClickAboutUs},
    {"MoreGamesButton", "map/signs/gamepad", Tone::kOrange, &MapScreen::OnMoreGames},
    {"GamesServiceButton", "trophy", Tone::kGreen, &MapScreen::OnGPSButton},
};

// A medallion with a caption on a small banner.
Node& AddMedallion(Node& layer, const char* name, Vec2 at, const char* icon, const kit::Words& caption,
                   kit::Action press) {
  Node& node = layer.AddChild({}, at, {108, 108}).SetAnchor(anchor::kBottomLeft);
  kit::MakeButton(node, name, std::move(press));
  kit::Picture(node, "map/signs/medallion");
  kit::Icon(node, icon, {0, 10}, 62);
  kit::Label(node, caption, {0, -35}, {88, 26}, kit::kOutlined.Sized(18));
  return node;
}

}  // namespace

void BuildSideButtons(const MapScene& scene) {
  Node& layer = scene.Layer(MapLayer::kSideButtons);
  MapScreen& screen = scene.screen;

  // Measured from the bottom right corner, so x falls by 84 a step: -52, -136, -220, -304. With 74
  // as the button size, neighbours stay 10 apart.
  Vec2 at{-52, 50};
  for (const CornerButton& button : kCornerButtons) {
    // Copies the table row into the lambda, so a press relies on nothing from the loop.
    kit::RoundButton(
        layer, button.name, button.icon, at, [&screen, button] { (screen.*button.press)(); }, button.tone, 74)
        .node.SetAnchor(anchor::kBottomRight);
    at.x -= 84;
  }

  Node& avatars = AddMedallion(layer, "AvatarsButton", {62, 62}, "chef-hat", kit::Key("Chef"),
                               [&manager = scene.manager] { manager.OpenCharcterShopPanel(); });
  screen.newItemBadge = kit::Animated(avatars, "map/new-badge", {38, 38}).GetNode();

  // The amount is read once, while the map is built; a later change to it won't reach this
  // caption.
  const std::string gems = fmt::format("+{}", GameData::Instance().WatchVideoGemValue());
  Node& video = AddMedallion(layer, "VideoButton", {62, 182}, "video", kit::Verbatim(gems),
                             [&screen] { screen.OnWatchVideo(); });
  kit::Icon(video, "gem", {36, -30}, 38);
  // Starts hidden, and the screen holds the node to show it.
  screen.videoButton = video.SetActive(false);
}

}  // namespace zorvas

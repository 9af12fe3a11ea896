/*
 * Builds the screen shown at the end of a level, with stars, rewards, the best-score badge, two
 * chefs and the buttons for a video and for going on. The builders fill in the handles of one
 * ResultScreen, which sits on the panel's root and receives the button presses. Texts that depend
 * on the outcome are left blank here.
 */
#include "kitchen/effects/star_animation.h"
#include "kitchen/screens/result_screen.h"
#include "model/text/localization_manager.h"
#include "scenes/kitchen/screens/panels.h"
#include "scenes/kitchen/screens/pieces.h"

namespace zorvas {
namespace {

void BuildStars(Node& contents, ResultScreen& result) {
  struct Place {
    Vec2 at;
    float size;
    float tilt;
  };
  constexpr Place kPlaces[] = {{{-128, 138}, 116, 12}, {{0, 162}, 146, 0}, {{128, 138}, 116, -12}};
  constexpr Vec2 kFromAbove{0, 260};

  // All unlit stars are added first, so every flying star comes after them among the children of
  // contents. One loop for both would mix the two kinds.
  std::vector<Node*> sockets;
  for (const Place& place : kPlaces) {
    sockets.push_back(
        &kit::Icon(contents, "star-off", place.at, place.size).GetNode().SetRotation(place.tilt));
  }
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    const Place& place = kPlaces[i];
    // A lit star waits 260 above its place: the left one starts at {-128, 398} and flies to {-128,
    // 138}. It is hidden at first, and its sparkles with it, being its child.
    Node& star = kit::Icon(contents, "star", place.at + kFromAbove, place.size).GetNode();
    kit::Animated(star.SetRotation(place.tilt).SetActive(false), "ui/sparkles", {}, 0.6f);
    auto& flight = star.Add<StarAnimation>();
    // Taken from the node once it is placed, so a change to kPlaces or kFromAbove needs no second
    // edit.
    flight.StartPosition = star.Position();
    flight.TargetPosition = sockets[i];
    result.MainStars[i] = star;
  }
}

void BuildRewards(Node& contents, ResultScreen& result) {
  Node& tray = kit::Inset(contents, {0, -68}, {500, 158});
  kit::Label(tray, kit::Key("Reward"), {0, 56}, {300, 32}, kit::kCaption.Sized(22));
  // Each pair refers to a field of result, so assigning to text in the loop sets that field
  // itself.
  const std::pair<const char*, Handle<Text>&> rewards[] = {{"coin", result.coinText},
                                                           {"gem", result.gemsText},
                                                           {"xp", result.xpText},
                                                           {"supplies", result.energyText}};
  int count = 0;
  for (const auto& [icon, text] : rewards) {
    const Vec2 at = kit::InRow(count++, std::size(rewards), 118, {0, 4});
    Node& picture = kit::Icon(tray, icon, at, 62).GetNode();
    // Only the first icon is kept, so the coin must stay at the head of the list.
    if (!result.coinImage) result.coinImage = picture;
    text = kit::Number(tray, at - Vec2{0, 54}, 112, kit::kBody.Sized(28));
  }
}

Node& BuildBestBadge(Node& contents) {
  Node& badge = kit::Card(contents, {262, 54}, {150, 76}, kit::CardLook::kGold).SetRotation(-8);
  kit::Icon(badge, "crown", {0, 46}, 48);
  kit::Label(badge, kit::Key("Result_Best"), {0, -2}, {126, 52}, kit::kBody.Sized(20));
  return badge;
}

}  // namespace

Popup& BuildResultScreen(const KitchenScene& kitchen, Node& parent) {
  constexpr Vec2 kChefAt{-455, -276};
  constexpr float kChefScale = 1.6f;
  constexpr float kButtonRow = -204;

  // The panel is made before ResultScreen is added to its root, so there is no object to capture
  // yet and Instance() is asked at the time of the press.
  const auto close = [] { ResultScreen::Instance()->OnClosePressed(); };
  const auto panel =
      LevelPanel(parent, "Result", {.size = {580, 564}, .at = {20, -32}, .title = "", .onClose = close});
  BuildPurse(panel.root);

  auto& result = panel.root.Add<ResultScreen>();
  result.levelText = panel.title;
  // Both chefs stand on the same spot and neither is hidden here; the screen gets a handle to
  // each.
  result.winningChef = ServingChef(kitchen, panel.panel, kChefAt, kChefScale, Chef::HAPPY).GetNode();
  result.losingChef = ChefFigure(panel.panel, kChefAt, kChefScale, Chef::ANGRY).GetNode();
  result.scoreText = kit::Label(panel.contents, "", {0, 48}, {340, 48}, kit::kHeading);
  BuildStars(panel.contents, result);
  BuildRewards(panel.contents, result);
  result.HighScore = BuildBestBadge(panel.contents);

  // Both lines of this button are final, with kVideoCoins already in the lower one, so only its
  // node is kept.
  result.VideoButton = VideoButton(panel.contents, "ResultVideo", kit::Key("Result_Video"),
                                   Tr("Result_Video_Coins", ResultScreen::kVideoCoins), {-130, kButtonRow},
                                   [&result] { result.OnDoubleCoinPressed(); })
                           .node;
  // The label starts blank and is kept as well, since its text is set later. With centres at -130
  // and 130 and a width of 236, the two buttons stand 24 apart.
  const kit::ButtonParts next =
      kit::TextButton(panel.contents, "ResultNext", "", {130, kButtonRow},
                      [&result] { result.OnNextPressed(); }, {.size = kMainButtonSize, .textSize = 31});
  result.NextButton = next.node;
  result.NextButtonText = next.label;
  return panel.popup;
}

}  // namespace zorvas

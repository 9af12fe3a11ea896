/*
 * Builds the gift popup and the extra reward popup on the map's popup layer and registers each
 * with the scene's manager under its own panel id. The gift's button goes to a GiftMenu placed on
 * the dialog root, while the extra reward calls the manager directly for both of its answers.
 */
#include "menus/popups/gift_menu.h"
#include "scenes/kit/kit.h"
#include "scenes/map/notices/notices.h"

namespace zorvas {
namespace {

void BuildGift(const MapScene& scene) {
  const auto dialog = kit::Dialog(scene.Layer(MapLayer::kPopups), "Gift",
                                  {.size = {640, 570}, .title = kit::Key("Gift_Title")});
  auto& gift = dialog.root.Add<GiftMenu>();
  kit::Animated(dialog.panel, "people/guide", {-460, -285});
  kit::Animated(dialog.contents, "shop/gift", {0, 104});
  const auto gems = kit::Pill(dialog.contents, "gem", {8, -46}, 150);
  gems.node.SetScale(1.3f);
  // Reads the figure from GiftMenu's own constant, so the label follows when that constant
  // changes.
  gems.value.SetNumber(GiftMenu::kGems);
  kit::Label(dialog.contents, kit::Key("Gift_Message"), {0, -118}, {560, 70}, kit::kBody.Sized(24));
  kit::TextButton(dialog.contents, "GiftOk", kit::Key("Ok"), {0, -202}, [&gift] { gift.OkPressed(); },
                  {.size = {240, 76}, .textSize = 30});
  scene.manager.Register(MapPanel::kGift, dialog.popup);
}

void BuildExtraRewardScreen(const MapScene& scene) {
  // The lambdas below capture the manager itself, because `scene` is only this builder's parameter
  // and a button may be pressed long after the builder has returned.
  GameManager& manager = scene.manager;
  const auto dialog = kit::Dialog(scene.Layer(MapLayer::kPopups), "ExtraReward",
                                  {.size = {700, 490}, .title = kit::Key("EXTRA_REWARD")});
  // This node stretches over the inset and clips, so the sunburst's rays stop at the inset's edge.
  // The icons, coins and sparkles go into the contents instead and may overlap that edge.
  Node& window =
      kit::Inset(dialog.contents, {0, 84}, {580, 196}).AddChild("window").Stretch().SetClipping(true);
  kit::Animated(window, "ui/sunburst", {130, -4}, 0.8f);
  kit::Icon(dialog.contents, "video", {-150, 84}, 140).GetNode().SetRotation(6);
  kit::Icon(dialog.contents, "arrow", {-24, 80}, 64);
  kit::Picture(dialog.contents, "shop/coins/pack-3", {130, 86}, {210, 168});
  kit::Animated(dialog.contents, "ui/sparkles", {130, 80});
  kit::Label(dialog.contents, kit::Key("ExtraReward_Message"), {0, -60}, {580, 80}, kit::kBody.Sized(28));
  kit::TextButton(dialog.contents, "ExtraRewardWatch", kit::Key("Watch"), {0, -158},
                  [&manager] { manager.WatchRewardedVideo(); },
                  {.tone = kit::Tone::kTeal, .size = {290, 80}, .icon = "video", .textSize = 30});
  // Declining the video still pays the day's own reward.
  kit::CloseButton(dialog, [&manager] { manager.OpenCongratiuationPanel(false); });
  manager.Register(MapPanel::kExtraReward, dialog.popup);
}

}  // namespace

void BuildRewardOffers(const MapScene& scene) {
  BuildGift(scene);
  BuildExtraRewardScreen(scene);
}

}  // namespace zorvas

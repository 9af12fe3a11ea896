/*
 * Builds two advertisements for other games: a popup for the newest one, registered with the map's
 * manager, and a gold panel that holds a heading for every promoted game. Each has a component
 * that answers its install button.
 */
#include "scenes/promo/cross_promotion.h"

#include "menus/promo/brasswick_popup.h"
#include "menus/promo/tarvo_game_ad_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/promo/promoted_games.h"

namespace zorvas {
namespace {

// The one whose identifier the configuration has as "promotedGame".
constexpr int kNewestGame = 0;

}  // namespace

void BuildCrossPromotionPopup(const MapScene& scene) {
  // The close action looks up the popup by Instance() because the component is only added once the
  // dialog exists.
  const auto dialog = kit::Dialog(scene.Layer(MapLayer::kPopups), "Promotion",
                                  {.size = {760, 600},
                                   .title = kit::Key("Promo_Title"),
                                   .onClose = [] { BrasswickPopup::Instance()->OnClosePressed(); },
                                   .openScale = 0.9f});
  auto& popup = dialog.root.Add<BrasswickPopup>();
  AddGamePoster(dialog.panel, kNewestGame, {0, 46}, 660);
  AddGameHeading(dialog.contents, kNewestGame, {-125, -212}, 424);
  kit::TextButton(dialog.contents, "PromotionInstall", kit::Key("Ad_Install"), {220, -212},
                  [&popup] { popup.OnInstallPressed(); }, {.size = {236, 80}, .icon = "download"});
  scene.manager.Register(MapPanel::kCrossPromotion, dialog.popup);
}

// `width` must be well above 254, which the button and three margins take up.
Node& BuildCrossPromotionPanel(Node& parent, Vec2 at, float width) {
  constexpr float kButtonWidth = 200;
  constexpr float kMargin = 18;
  Node& panel = kit::Card(parent, at, {width, 124}, kit::CardLook::kGold);
  auto& games = panel.Add<TarvoGameAdManager>();
  for (int game = 0; game < kPromotedGameCount; ++game) {
    // Every heading gets the same place, so one should show at a time; Ad_Object[n] is game n. At
    // a width of 800 the heading covers -382 to 164 and the button 182 to 382, with 18 at both
    // sides and between.
    games.Ad_Object.push_back(
        AddGameHeading(panel, game, {-(kButtonWidth + kMargin) / 2, 2}, width - kButtonWidth - 3 * kMargin));
  }
  kit::TextButton(panel, "OtherGameInstall", kit::Key("Ad_Install"),
                  {(width - kButtonWidth) / 2 - kMargin, 2}, [&games] { games.Onclick(); },
                  {.size = {kButtonWidth, 72}});
  return panel;
}

}  // namespace zorvas

/*
 * Builds the games service panel, with one large card for achievements and one for the
 * leaderboard. Presses on the cards go to GooglePlayServiceScreen, while closing goes to the
 * manager.
 */
#include "menus/popups/google_play_service_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/map/notices/notices.h"

namespace zorvas {
namespace {

void AddChoice(Node& parent, const std::string& key, const char* icon, float x, kit::Tone tone,
               kit::Action press) {
  Node& card = kit::Card(parent, {x, -14}, {320, 320});
  // The whole card takes the press; the coloured strip below is only a picture. The key serves
  // twice: "Achievements" names the button "AchievementsButton" and also selects the label's text.
  kit::MakeButton(card, key + "Button", std::move(press));
  kit::Animated(card, "ui/sunburst", {0, 42}, 0.55f);
  kit::Icon(card, icon, {0, 42}, 156);
  kit::Picture(card, std::string("ui/buttons/") + NameOf(tone), {0, -104}, {276, 72});
  kit::Label(card, kit::Key(key), {0, -100}, {244, 50}, kit::kOutlined);
}

}  // namespace

void BuildGamesServicePanel(const MapScene& scene) {
  const auto dialog = kit::Dialog(scene.Layer(MapLayer::kTopBarPanels), "GamesService",
                                  {.size = {780, 450}, .title = kit::Key("Google_Play_Services")});
  auto& screen = dialog.root.Add<GooglePlayServiceScreen>();
  AddChoice(dialog.contents, "Achievements", "trophy", -172, kit::Tone::kGreen,
            [&screen] { screen.ShowAchievements(); });
  AddChoice(dialog.contents, "LeaderBoard", "leaderboard", 172, kit::Tone::kTeal,
            [&screen] { screen.ShowLeaderBoard(); });
  // Added apart from the dialog's look, with the manager captured directly because scene does not
  // outlive the building.
  kit::CloseButton(dialog, [&manager = scene.manager] { manager.CloseGpsPanel(); });
  scene.manager.Register(MapPanel::kGamesService, dialog.popup);
}

}  // namespace zorvas

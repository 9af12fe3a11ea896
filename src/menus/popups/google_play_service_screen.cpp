#include "menus/popups/google_play_service_screen.h"

#include "menus/controller/press.h"
#include "services/games/google_play_games_services.h"

namespace zorvas {

void GooglePlayServiceScreen::ShowAchievements() {
  if (AcceptPress()) GooglePlayGamesServices::Instance().ShowAchievementsUI();
}

void GooglePlayServiceScreen::ShowLeaderBoard() {
  if (AcceptPress()) GooglePlayGamesServices::Instance().ShowLeaderboardUI();
}

}  // namespace zorvas

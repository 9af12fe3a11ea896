/*
 * Opens the achievements or the leaderboard of the games service, in both cases only if the game
 * manager's press gate lets the press through.
 */
#include "menus/popups/google_play_service_screen.h"

#include "menus/controller/game_manager.h"
#include "services/games/google_play_games_services.h"

namespace zorvas {

void GooglePlayServiceScreen::ShowAchievements() {
  if (GameManager::Instance()->Press()) GooglePlayGamesServices::Instance().ShowAchievementsUI();
}

void GooglePlayServiceScreen::ShowLeaderBoard() {
  if (GameManager::Instance()->Press()) GooglePlayGamesServices::Instance().ShowLeaderboardUI();
}

}  // namespace zorvas

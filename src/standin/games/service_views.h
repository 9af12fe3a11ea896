#pragma once

#include "standin/games/local_games_service.h"

// The local games service's own two screens. Each interrupts whatever the game shows, and is gone once
// closed.
namespace zorvas {

void ShowAchievementsView(const std::vector<LocalGamesService::Achievement>& achievements);
void ShowLeaderboardView(std::int64_t score);

}  // namespace zorvas

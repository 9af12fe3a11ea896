/*
 * Keeps achievements and best scores in the stored settings and calls each result back with true
 * before returning. Unlocking and scoring write under keys built from the id; the two Show methods
 * read those same keys and pass what they find to the signals, so drawing is left to whoever
 * listens.
 */
#include "standin/games/local_games_service.h"

#include <algorithm>

#include "model/stored.h"
#include "services/games/google_play_games_services.h"

namespace zorvas {
namespace {

std::string AchievementKey(const std::string& id) { return "LocalGames.Achievement." + id; }
std::string ScoreKey(const std::string& leaderboardId) { return "LocalGames.Score." + leaderboardId; }

std::int64_t BestScore(const std::string& leaderboardId) {
  std::int64_t score = 0;
  ReadStored(ScoreKey(leaderboardId), score);
  return score;
}

}  // namespace

void LocalGamesService::Authenticate(Result done) {
  signedIn_ = true;
  done(true);
}

void LocalGamesService::UnlockAchievement(const std::string& id, Result done) {
  Store(AchievementKey(id), true);
  done(true);
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, std::int64_t score, Result done) {
  // The stored score never falls: with 500 stored, a report of 300 writes 500 again.
  Store(ScoreKey(leaderboardId), std::max(score, BestScore(leaderboardId)));
  done(true);
}

void LocalGamesService::ShowAchievements() {
  using Games = GooglePlayGamesServices;
  std::vector<Achievement> achievements;
  for (int index = 0; index < Games::TotalAchievemnt; ++index) {
    Achievement& achievement = achievements.emplace_back();
    achievement.customersNeeded = Games::kCustomersNeeded[index];
    // Capped at the goal: 130 customers towards 100 gives 100, so progress never passes its end.
    achievement.customersServed =
        std::min<std::int64_t>(Games::Instance().CustomerCount, achievement.customersNeeded);
    ReadStored(AchievementKey(Games::achievemntID(index)), achievement.unlocked);
  }
  achievementsRequested(achievements);
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
  leaderboardRequested(BestScore(leaderboardId));
}

}  // namespace zorvas

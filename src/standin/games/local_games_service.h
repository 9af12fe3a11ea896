#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/signal.h"
#include "services/games/games_service.h"

namespace zorvas {

// A games service on this device alone. Signing in always succeeds; what it is told goes into the stored
// settings, and so ends with the account.
class LocalGamesService final : public GamesService {
 public:
  struct Achievement {
    int customersNeeded = 0;
    int customersServed = 0;  // at most `customersNeeded`
    bool unlocked = false;
  };

  bool IsAuthenticated() const override { return signedIn_; }
  void Authenticate(Result done) override;
  void UnlockAchievement(const std::string& id, Result done) override;
  void ReportScore(const std::string& leaderboardId, std::int64_t score, Result done) override;
  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& leaderboardId) override;

  // For the service's two views: the achievements from easiest to hardest, and the player's best score.
  Signal<const std::vector<Achievement>&> achievementsRequested;
  Signal<std::int64_t> leaderboardRequested;

 private:
  bool signedIn_ = false;
};

}  // namespace zorvas

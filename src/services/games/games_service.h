#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zorvas {

// The device's games service: sign-in, achievements and leaderboards. Any call may throw.
class GamesService {
 public:
  using Result = std::function<void(bool success)>;

  virtual ~GamesService() = default;

  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(Result done) = 0;
  virtual void UnlockAchievement(const std::string& id, Result done) = 0;
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Result done) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

}  // namespace zorvas

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/singleton.h"
#include "services/games/games_service.h"

namespace zorvas {

// Connects the game to the games service: six achievements for customers served and a leaderboard of lifetime
// coins. What is earned while signed out is remembered and sent at the next sign-in. A failing service is
// only logged.
class GooglePlayGamesServices : public Singleton<GooglePlayGamesServices> {
 public:
  enum Achievement {
    Serve_10_Customers,
    Serve_50_Customers,
    Serve_100_Customers,
    Serve_500_Customers,
    Serve_750_Customers,
    Serve_1000_Customers,
    TotalAchievemnt,
  };
  static constexpr std::array<int, TotalAchievemnt> kCustomersNeeded = {10, 50, 100, 500, 750, 1000};

  // From the configuration.
  static std::string achievemntID(int achievement);
  static std::string LeaderBoardId();

  // Without a service the player is never signed in.
  void Activate(std::shared_ptr<GamesService> service) { service_ = std::move(service); }
  // Takes the counts and flags from the stored settings.
  void loadRms();

  // A customer has paid. Also raises the running level's tally.
  void IncrementCustomerCount();
  // `score` is the new lifetime coin total.
  void AddCoins(std::int64_t score);
  // Once per result screen: awards at most one achievement and stores the count; stores and reports the
  // score.
  void addCustomerCount();
  void AddScoreToLeaderBoard();

  void SignIn();
  bool IsSignIn() const;
  // The service has no signing out.
  void SignOut() {}
  // Each signs in instead when the player is signed out.
  void ShowAchievementsUI();
  void ShowLeaderboardUI() { ShowSpecificLeaderboardUI(LeaderBoardId()); }
  void ShowSpecificLeaderboardUI(const std::string& leaderBoardId);

  bool isAchievmentGetAlradey(int achievement) const { return isAchievemntAcquiry.at(achievement); }

  std::int64_t CustomerCount = 0;
  std::int64_t RichestChefScore = 0;

 private:
  using Flags = std::array<bool, TotalAchievemnt>;

  void OnCreate() override { loadRms(); }

  void OnSignInResult(bool success);
  void checkOfflineAchivement();
  void addNewAchievement(int ID);
  void UnlockAchievement(const std::string& Id);

  std::shared_ptr<GamesService> service_;
  Flags isAchievemntAcquiry{};
  Flags isAchievemnt_CompleteOffline{};
};

}  // namespace zorvas

/*
 * Counts customers and coins in memory, stores them when a result is recorded, and passes
 * achievements and scores to the games service. IsSignIn() decides the path: signed in, an
 * achievement is marked acquired and sent; signed out, it is marked in a second set of flags,
 * which checkOfflineAchivement() goes through after loading and after a successful sign-in. Calls
 * to the service run inside Guarded.
 */
#include "services/games/google_play_games_services.h"

#include <algorithm>

#include "model/constant.h"
#include "model/stored.h"
#include "platform/host.h"
#include "services/guarded.h"

namespace zorvas {
namespace {

constexpr char STORAGE_NAME[] = "AchievemntAcquire";
constexpr char STORAGE_NAME_OFFLINE[] = "AchievemntAcquire_Offline";
constexpr char CustomerCountStorage[] = "Customer_Count";
constexpr char RichestChefStorage[] = "RichestChefScore";

// One entry per flag, keyed by the name and the index: "AchievemntAcquire0" to
// "AchievemntAcquire5". Changing the order of the achievements would give stored flags another
// meaning.
template <class Flags>
void LoadFlags(const char* name, Flags& flags) {
  flags = {};
  for (std::size_t i = 0; i < flags.size(); ++i) ReadStored(name + std::to_string(i), flags[i]);
}

template <class Flags>
void StoreFlags(const char* name, const Flags& flags) {
  const StoreBatch batch;
  for (std::size_t i = 0; i < flags.size(); ++i) Store(name + std::to_string(i), flags[i]);
}

}  // namespace

std::string GooglePlayGamesServices::achievemntID(int achievement) {
  return Config().Text(fmt::format("/gamesService/achievements/{}", achievement));
}

std::string GooglePlayGamesServices::LeaderBoardId() { return Config().Text("/gamesService/leaderboard"); }

void GooglePlayGamesServices::loadRms() {
  LoadFlags(STORAGE_NAME, isAchievemntAcquiry);
  LoadFlags(STORAGE_NAME_OFFLINE, isAchievemnt_CompleteOffline);
  CustomerCount = RichestChefScore = 0;
  ReadStored(CustomerCountStorage, CustomerCount);
  ReadStored(RichestChefStorage, RichestChefScore);
  checkOfflineAchivement();
}

void GooglePlayGamesServices::IncrementCustomerCount() {
  // Raised in memory only; addCustomerCount() stores it.
  ++CustomerCount;
  ++Constant::ServedCustomerCount;
}

void GooglePlayGamesServices::AddCoins(std::int64_t score) {
  // Taking the larger value means the score never falls, whatever total is passed in.
  RichestChefScore = std::max(RichestChefScore, score);
}

void GooglePlayGamesServices::addCustomerCount() {
  // Goes from the highest threshold down. A signed-in player with 60 customers and nothing
  // acquired gets index 1 (50 customers) on this call and index 0 (10 customers) on the next.
  for (int achievement = TotalAchievemnt - 1; achievement >= 0; --achievement) {
    if (CustomerCount < kCustomersNeeded[achievement] || isAchievmentGetAlradey(achievement)) continue;
    addNewAchievement(achievement);
    break;
  }
  Store(CustomerCountStorage, CustomerCount);
}

void GooglePlayGamesServices::addNewAchievement(int ID) {
  if (IsSignIn()) {
    isAchievemntAcquiry[ID] = true;
    UnlockAchievement(achievemntID(ID));
    StoreFlags(STORAGE_NAME, isAchievemntAcquiry);
  } else {
    isAchievemnt_CompleteOffline[ID] = true;
    StoreFlags(STORAGE_NAME_OFFLINE, isAchievemnt_CompleteOffline);
  }
}

void GooglePlayGamesServices::checkOfflineAchivement() {
  if (!IsSignIn()) return;
  for (int achievement = 0; achievement < TotalAchievemnt; ++achievement) {
    // Offline flags stay set after sending, so the acquired flag is what prevents a second
    // sending.
    if (isAchievemnt_CompleteOffline[achievement] && !isAchievemntAcquiry[achievement])
      addNewAchievement(achievement);
  }
  AddScoreToLeaderBoard();
}

void GooglePlayGamesServices::UnlockAchievement(const std::string& Id) {
  // Reached only after IsSignIn() was true, which requires a service. The callback holds its own
  // copy of the identifier because it may run after this call returns.
  Guarded([&] {
    service_->UnlockAchievement(
        Id, [Id](bool success) { Log("{} UnlockAchievement {}", Id, success ? "Success" : "Fail"); });
  });
}

void GooglePlayGamesServices::AddScoreToLeaderBoard() {
  // Stored before the sign-in test, so that a signed-out player's score is kept too.
  Store(RichestChefStorage, RichestChefScore);
  if (!IsSignIn()) return Log("The score is not reported: the player is not signed in");
  Guarded([this] {
    service_->ReportScore(LeaderBoardId(), RichestChefScore, [score = RichestChefScore](bool success) {
      Log("{} Score Addition {}", score, success ? "Successfull" : "Failed");
    });
  });
}

void GooglePlayGamesServices::SignIn() {
  if (!service_ || IsSignIn()) return;
  Guarded([this] {
    // The answer may come after this object is gone, so the callback holds a handle and tests it
    // first.
    service_->Authenticate([self = Handle(this)](bool success) {
      if (self) self->OnSignInResult(success);
    });
  });
}

void GooglePlayGamesServices::OnSignInResult(bool success) {
  if (!success) return Log("Signing in to the games service failed");
  checkOfflineAchivement();
}

bool GooglePlayGamesServices::IsSignIn() const {
  bool signedIn = false;
  // A service that throws leaves the answer at false, the same as having no service.
  Guarded([&] { signedIn = service_ && service_->IsAuthenticated(); });
  return signedIn;
}

void GooglePlayGamesServices::ShowAchievementsUI() {
  if (!IsSignIn()) return SignIn();
  Guarded([this] { service_->ShowAchievements(); });
}

void GooglePlayGamesServices::ShowSpecificLeaderboardUI(const std::string& leaderBoardId) {
  if (!IsSignIn()) return SignIn();
  Guarded([&] { service_->ShowLeaderboard(leaderBoardId); });
}

}  // namespace zorvas

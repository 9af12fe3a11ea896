/*
 * Plays the game against its embedded server and checks what that server answers, what it
 * remembers of accounts, and what remains after a deletion. Requests go through the game's own
 * clients and are settled before the results are read. State lives in two places: the server's
 * accounts file and the player's local files, both under the test's folder. Several tests write
 * one of these before Start, because the launch is what reads them.
 */
#include "model/design/purchaser.h"
#include "model/tarvo_constant.h"
#include "model/time/shared_clock.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/custom_analytics.h"
#include "services/backend/account.h"
#include "services/backend/http_request_handler.h"
#include "services/backend/player_profile.h"
#include "services/games/google_play_games_services.h"
#include "services/packages/load_asset_bundle.h"
#include "services/services_fixture.h"
#include "services/time/http_time_request_handler.h"

namespace zorvas {
namespace {

class EmbeddedServerTest : public ServicesFixture {
 protected:
  // Chosen in the constructor, so that it holds before a test body first launches the game.
  EmbeddedServerTest() { address_ = ""; }

  static HttpRequestHandler& Client() { return HttpRequestHandler::Instance(); }
  // Returns a copy, so an id kept before a deletion can still be compared with the one that
  // follows it.
  static std::string UserId() { return PlayerProfile::getInstance().userid; }

  // Queues the request and lets it finish, so callers can check its effects on the next line.
  void Call(TARVO_HTTP_STATE state) {
    Client().addHttpRequest(state);
    Settle();
  }

  // The path is appended as it is to the configured web address, so it is given without a leading
  // slash. The status is valid only after settling.
  int StatusOf(const std::string& path) {
    const platform::HttpHandle page = Http().Get(Config().Text("/servers/web") + path);
    Settle();
    return page->status;
  }
};

TEST_F(EmbeddedServerTest, AnswersEveryServiceAndZeroesNoSetting) {
  Launch();
  // A copy, taken before the replies are settled, so that the gift values can be compared with
  // those from before the server's answer.
  const std::vector<PRODUCT> authored = Purchaser::Instance().prodcuts;
  HttpTimeRequestHandler::Instance().GetServerTime();
  Settle();
  EXPECT_TRUE(PlayerProfile::getInstance().isUserPresent());
  EXPECT_TRUE(CustomAnalytics::Instance().IsAnalyticsStarted && SharedClock::SERVER_TIME_READY);
  EXPECT_TRUE(TarvoConstant::IN_HOUSE_AD_ENABLED && TarvoConstant::HasVideosLeft());
  EXPECT_FALSE(TarvoConstant::CheckForForceUpdate());
  EXPECT_EQ(TarvoConstant::SUPPLIES_TIME, 10'800'000);
  EXPECT_EQ(TarvoConstant::SUPPLIES_MAX_LIMIT, Progress().EnergyMaxValue());
  EXPECT_EQ(TarvoConstant::UnlockAreaPurchaseValue, Progress().UnlockAreaPurchaseValue);
  for (const PRODUCT& product : authored) {
    EXPECT_EQ(Purchaser::Instance().getProdcut(product.purchaseID).giftValue, product.giftValue);
  }

  for (const char* path : {"TarvoPrivacy/privacy_policy.html", "store/apps/details?id=x",
                           "DorvanaZorvas/KoviCafe_Oct19", "AssetBundles/DorvanaZorvas/ZorvaCafe_Oct19"}) {
    EXPECT_EQ(StatusOf(path), 200) << path;
  }
  // %2e%2e is an encoded "..": decoding it must not let a request climb out of the served folder
  // and reach the configuration.
  EXPECT_EQ(StatusOf("%2e%2e/content/config/default.json"), 404);
}

TEST_F(EmbeddedServerTest, KeepsAnAccountsFileThatItMayNotReadAsItIs) {
  const std::string accounts = folder_ / "server/accounts.json";
  const std::string kept = R"({"lastUserId":41,"deleted":["7","9"]})";
  ASSERT_TRUE(platform::ReplaceFile(accounts, kept));
  {
    // The fault lasts only for this block. The server starts without being able to read its
    // accounts, while the final check can read the file again.
    const platform::ReadFault denied([&accounts](const std::string& path) { return path == accounts; });
    Start();
  }
  EXPECT_TRUE(PlayerProfile::getInstance().isUserPresent()) << "the game still goes on";
  // A deletion is something the server would record. Taking the unreadable file for a missing one
  // would overwrite it and lose the last id, 41, and both earlier deletions, so the bytes must be
  // unchanged.
  Call(TARVO_HTTP_STATE::DELETE_ACC);
  EXPECT_EQ(platform::ReadFile(accounts).bytes, kept);
}

TEST_F(EmbeddedServerTest, AnAccountsFileNestedTooDeepIsOneThatDoesNotParse) {
  const std::string accounts = folder_ / "server/accounts.json";
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // The last id stands before the deep part, so a reader that kept what it had parsed so far would
  // take up 200000. The id 100001 shows that nothing of the file was used.
  ASSERT_TRUE(platform::ReplaceFile(accounts, R"({"lastUserId":200000,"deleted":[)" + deep + "]}"));
  Start();
  EXPECT_EQ(UserId(), "100001") << "numbered as if there were no file";
}

TEST_F(EmbeddedServerTest, ConfirmsAStrangerButRemembersADeletion) {
  // Puts a saved profile in place with no accounts file beside it, so the server meets an id that
  // it never gave out.
  platform::ReplaceFile(folder_ / "PlayerProfile.txt",
                        platform::ReadFile(ZORVAS_SOURCE_DIR "/tests/services/data/PlayerProfile.txt").bytes);
  Start();
  EXPECT_EQ(UserId(), "48213");
  EXPECT_FALSE(Client().isDataDeletedFromServer);

  // The local profile is not wiped on success here, so the next start presents the deleted id
  // again and the server has to recognise it from its own record.
  Call(TARVO_HTTP_STATE::DELETE_ACC);
  Start();
  EXPECT_TRUE(Client().isDataDeletedFromServer);
  WipeLocalAccount();
  EXPECT_FALSE(Client().isDataDeletedFromServer) << "or the new game would be wiped again";
}

TEST_F(EmbeddedServerTest, DeletionAndANewAccountLeaveNothingOfTheOldPlayer) {
  Start();
  const std::string oldId = UserId();
  // Read before any coins are added, as the amount that the new player must have again.
  const double startingCoins = Progress().COIN();
  Progress().AddCoins(1234);
  GooglePlayGamesServices::Instance().CustomerCount = 60;
  GooglePlayGamesServices::Instance().AddCoins(1234);
  AnalyticsData::getInstance().lastLevelIndex = 9;
  ASSERT_TRUE(InstallBuiltPackage(1));

  bool created = false;
  // The wipe hangs on the success signal, so it has run by the time the call below has settled.
  Client().deleteSucceeded.Connect(WipeLocalAccount);
  Client().accountCreated.Connect([&] { created = true; });
  Call(TARVO_HTTP_STATE::DELETE_ACC);
  // Checked between the two calls, because creating an account may write a new profile and hide
  // one that was never deleted.
  EXPECT_FALSE(platform::FileExists(folder_ / "PlayerProfile.txt") ||
               platform::FolderExists(folder_ / "AssetBundles"));
  Call(TARVO_HTTP_STATE::CREATE_ACC);

  EXPECT_TRUE(created && PlayerProfile::getInstance().isUserPresent());
  EXPECT_NE(UserId(), oldId);
  EXPECT_FALSE(Client().isDataDeletedFromServer || LoadAssetBundle::Instance().IsAssetBundleAvailable(0));
  EXPECT_EQ(Progress().COIN(), startingCoins);
  EXPECT_EQ(GooglePlayGamesServices::Instance().CustomerCount, 0);
  EXPECT_EQ(GooglePlayGamesServices::Instance().RichestChefScore, 0);
  EXPECT_EQ(AnalyticsData::getInstance().lastLevelIndex, 0);
}

}  // namespace
}  // namespace zorvas

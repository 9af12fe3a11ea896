#include <functional>
#include <tuple>

#include "model/signals.h"
#include "model/tarvo_constant.h"
#include "model/time/shared_clock.h"
#include "services/device/local_notification_manager.h"
#include "services/device/native_bridge.h"
#include "services/device/store_links.h"
#include "services/games/google_play_games_services.h"
#include "services/services_fixture.h"
#include "services/time/http_time_request_handler.h"
#include "standin/games/local_games_service.h"

namespace zorvas {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using TimeService = ServicesFixture;

TEST_F(TimeService, OnlyAWholeNumberOfSecondsCorrectsTheClock) {
  Start();
  int ready = 0;
  HttpTimeRequestHandler::Instance().serverTimeReady.Connect([&] { ++ready; });
  // Registering the same path again replaces its previous answer, so each call tests one reply
  // alone. The counter is not reset between calls, so a single accepted reply in the loop below
  // would show.
  const auto ask = [&](const std::string& reply) {
    server_.On("/marrowfen/gettime.php", {reply});
    HttpTimeRequestHandler::Instance().GetServerTime();
    Settle();
  };
  // The bad replies lack the prefix, the digits or a clean end. The last is a whole number, but
  // the largest that fits in 64 signed bits, and it must be refused as well.
  for (const char* reply :
       {"1704110500", "OK_", "OK_17x", "OK_1.5", "<p>OK_17</p>", "OK_9223372036854775807"})
    ask(reply);
  EXPECT_EQ(ready, 0);
  EXPECT_FALSE(SharedClock::SERVER_TIME_READY);

  // White space around the number is tolerated: a blank after the prefix and a line end after the
  // digits do not spoil the reply.
  ask("OK_ " + std::to_string(kFirstLaunch + 100) + "\r\n");
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(SharedClock::SERVER_TIME_READY);
  EXPECT_EQ(SharedClock::DifferenceTime, 101);
}

class Games : public ServicesFixture {
 protected:
  static GooglePlayGamesServices& Client() { return GooglePlayGamesServices::Instance(); }

  // What the service's list shows, such as "++----".
  std::string Unlocked() {
    // Gets one mark for each achievement, in the order of the list. It stays empty when the
    // request brings up no list, as on the first call while signed out.
    std::string marks;
    auto& requested = standIns_->Games().achievementsRequested;
    requested.Connect([&](const auto& list) {
      for (const auto& achievement : list) marks += achievement.unlocked ? '+' : '-';
    });
    Client().ShowAchievementsUI();
    // The handler holds a reference to the local string, so it must be gone before this returns,
    // or the next request would write to a dead object. Clearing also keeps a second call from
    // running two handlers.
    requested.Clear();
    return marks;
  }
};

// With 120 customers counted, three achievements are due. The calls unlock the third, then the
// second, then the first, and the fourth call finds nothing left to award.
TEST_F(Games, EachResultAwardsOneAchievementFromTheHighestDown) {
  Start();
  EXPECT_EQ(Unlocked(), "") << "the button signs in first";
  for (int customer = 0; customer < 120; ++customer) Client().IncrementCustomerCount();
  for (const char* expected : {"--+---", "-++---", "+++---", "+++---"}) {
    Client().addCustomerCount();
    EXPECT_EQ(Unlocked(), expected);
  }
}

TEST_F(Games, WhatIsEarnedSignedOutArrivesAtALaterSignIn) {
  Start();
  Client().CustomerCount = 10;
  Client().AddCoins(900);
  // The second, smaller result must not count: the leaderboard below shows 900, neither the later
  // 400 nor the sum of 1300.
  Client().AddCoins(400);
  Client().addCustomerCount();
  Client().AddScoreToLeaderBoard();
  EXPECT_EQ(Settings().GetString("AchievemntAcquire_Offline0"), "True");

  // Starting again before signing in means that the award and the score have to come from what was
  // stored, not from the memory of the first run.
  Start();
  Client().SignIn();
  EXPECT_EQ(Unlocked(), "+-----");
  std::int64_t shown = 0;
  standIns_->Games().leaderboardRequested.Connect([&](std::int64_t score) { shown = score; });
  Client().ShowLeaderboardUI();
  EXPECT_EQ(shown, 900);
}

using Device = ServicesFixture;

TEST_F(Device, TheReminderIsADayAfterTheLastStartUnlessSwitchedOff) {
  Start();
  const platform::Reminder reminder = TheDesktop().Reminders().at(0);
  // 86,400 seconds are 24 hours, counted from the start and not from a fixed time of day.
  EXPECT_EQ(reminder.fireAt, kFirstLaunch + 86'400);
  EXPECT_TRUE(TheDesktop().Channels().contains(reminder.channel));
  EXPECT_THAT(TarvoConstant::NON_REWARD_BASED_ALERTS_TEXT, Contains(reminder.text));

  // Switching off withdraws the reminder already scheduled. The next start must not schedule it
  // again, and the last one must leave exactly one, not one for each start.
  LocalNotificationManager::Instance().toggleNotification();
  EXPECT_THAT(TheDesktop().Reminders(), IsEmpty());
  Start();
  LocalNotificationManager::Instance().toggleNotification();
  EXPECT_THAT(TheDesktop().Reminders(), IsEmpty()) << "switching on waits for the next start";
  Start();
  EXPECT_EQ(TheDesktop().Reminders().size(), 1u);
}

TEST_F(Device, StoreLinksFallBackToTheWebAndOnlyWebAddressesOpen) {
  Start();
  Config().SetText("/servers/store", kDeadAddress);
  // The ampersand has to be escaped as %26, or the rest of the id would be read as another query
  // parameter. The list must hold exactly one address, so the refused file address may not be
  // recorded either.
  OpenStorePage("a.b&c");
  EXPECT_FALSE(TheDesktop().OpenUrl("file:///etc/passwd"));
  EXPECT_THAT(TheDesktop().OpenedUrls(), ElementsAre("http://127.0.0.1:1/store/apps/details?id=a.b%26c"));
}

TEST_F(Device, APageIsToldAsNotOpenedOnceAndOnlyWhenNoAddressOpens) {
  Start();
  int told = 0;
  pageNotOpened.Connect(Signals(), [&told] { ++told; });
  // The last number is how often the player is told. An address where nothing listens still counts
  // as opened, since only handing it over matters; a link with a scheme of another store does not,
  // even though the web address is set.
  const std::tuple<const char*, std::string, std::function<void()>, int> cases[] = {
      {"store page", kDeadAddress, [] { OpenStorePage("a.b"); }, 0},
      {"store page", "", [] { OpenStorePage("a.b"); }, 1},
      {"publisher", "", OpenPublisherPage, 1},
      {"privacy", kDeadAddress, OpenPrivacyPolicy, 0},
      {"privacy", "", OpenPrivacyPolicy, 1},
      {"another store's link", kDeadAddress, [] { OpenLink("itms-apps://itunes.apple.com/app/1"); }, 1},
  };
  for (const auto& [page, address, open, expected] : cases) {
    // Both addresses change together, so that no page can open through the one left over from the
    // previous case.
    Config().SetText("/servers/store", address);
    Config().SetText("/servers/web", address);
    told = 0;
    open();
    EXPECT_EQ(told, expected) << page << " at \"" << address << '"';
  }
}

TEST_F(Device, TheNativeMessageQuitsAndTheDialogDoesNot) {
  Start();
  // The dialog goes first, because a quit already requested by the message would hide whether the
  // dialog requests one too.
  NativeBridge::Insatnce().ShowDialog("Title", "Text", "Yes", "No");
  EXPECT_FALSE(World::Current().QuitRequested());
  NativeBridge::Insatnce().ShowMessage("Update Available", "Please update game", "Ok");
  EXPECT_TRUE(World::Current().QuitRequested());
}

}  // namespace
}  // namespace zorvas

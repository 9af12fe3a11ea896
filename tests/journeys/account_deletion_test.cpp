/*
 * Walks through account deletion by taps on a running game and checks what is wiped, what is kept
 * and what the player is told. The shared path is a ten second wait, a ticked agreement, a typed
 * code and a last warning, whose confirmation sends the request. The tests differ mostly in what
 * follows: success, no connection, failing answers from a fake server, or an account that the
 * server had already marked as deleted.
 */
#include "journeys/journey.h"
#include "services/fake_server.h"

namespace zorvas {
namespace {

class AccountDeletion : public Journey {
 protected:
  // The tests compare the coins with this value to tell a kept save from a wiped one.
  static constexpr Player kVeteran{
      .chawlLevelsWon = 1, .xpLevel = 3, .coins = 4321, .gems = 7, .supplies = 2};

  // What follows `label` in the visible text that holds it.
  std::string TextAfter(const std::string& label) {
    const Json texts = Do("texts")["texts"];
    for (const Json& entry : texts) {
      const std::string text = entry["text"];
      if (const size_t at = text.find(label); at != text.npos) return text.substr(at + label.size());
    }
    // Throwing stops the test here; an empty string would go on to be typed or compared as if it
    // had been on the screen.
    throw std::runtime_error("no text with " + label);
  }

  // Six characters are taken right after the opening quote, and whatever follows them is dropped.
  void TypeCode() { Do("tap CodeField; type " + TextAfter("code \"").substr(0, 6)); }

  // Needs the About screen to be open. The 10.5 s outlast the countdown on the first confirmation,
  // and the code can be read only once its own screen shows it.
  void ReachWarning() {
    Do("tap DeleteAccountButton; wait 10.5; tap ProgressConfirm; wait 0.3");
    Do("tap AgreeTick; tap AgreementConfirm; wait 0.3");
    TypeCode();
    Do("tap CodeConfirm; wait 1.2");
  }

  void ExpectCancelOnTheLeft(const std::string& screen) {
    EXPECT_LT(RectOf(screen + "Cancel")[0], RectOf(screen + "Confirm")[0]) << screen;
  }

  void ExpectFirstRun() {
    TapWhenReady("LanguageUse");
    TapWhenReady("SkipButton");
    ReachMap();
    EXPECT_TRUE(CanTap("IntroOk"));
  }
};

TEST_F(AccountDeletion, NewGameEndsAsATrulyNewPlayer) {
  Start({"--offline"});
  ReachMap();
  const Json newPlayer = State();
  StartOnMap(kVeteran);
  // Music is switched first, so that finding it "True" afterwards shows that the settings were
  // reset along with the save.
  Do("tap VideoButton; wait 1; back; wait 1; tap SettingsButton; wait 0.3; tap MusicButton");
  Do("tap AboutButton; wait 0.3");
  const std::string oldId = TextAfter("User Id : ");
  ReachWarning();
  Do("tap WarningConfirm");
  TapWhenReady("NewGameButton");
  ExpectFirstRun();
  EXPECT_EQ(State(), newPlayer);
  Json settings = ReadJson("settings.json");
  EXPECT_EQ(settings["MusicOn"], "True");
  EXPECT_EQ(settings["CurrentRewardedVideoCount"], settings["CountryWiseRewardedVideoCount"]);

  // The restart shows that the wipe reached the disk and not just the running game.
  Start();
  ReachMap();
  EXPECT_EQ(State(), newPlayer);
  StartOnMap();
  Do("tap AboutButton; wait 0.3");
  EXPECT_NE(TextAfter("User Id : "), oldId);
  EXPECT_NE(TextAfter("User Id : "), "-1");
}

TEST_F(AccountDeletion, EachScreenHoldsThePlayerBackUntilItIsSatisfied) {
  StartOnMap(kVeteran, {"--offline"});
  // Backing out must not save up the wait. The screen was open for 6 s before, yet 9.5 + 0.3 s
  // after it is opened again one second is still left, so the countdown began anew.
  Do("tap AboutButton; wait 0.3; tap DeleteAccountButton; wait 6; back; wait 0.2");
  Do("tap DeleteAccountButton; wait 9.5; tap ProgressConfirm; wait 0.3");
  EXPECT_TRUE(Shows("Confirm(1s)"));
  // By now 9.5 + 0.3 + 0.6 = 10.4 s have passed, and the same tap that did nothing before goes
  // through.
  Do("wait 0.6; tap ProgressConfirm; wait 0.3; tap AgreementConfirm; wait 0.3");
  EXPECT_TRUE(Shows("Please accept the condition of account deletion."));
  Do("tap AgreeTick; tap AgreementConfirm; wait 4; tap CodeField; type 999999; tap CodeConfirm; wait 0.3");
  EXPECT_TRUE(Shows("Enter Valid Code."));

  Do("back; back; wait 0.3; tap AboutClose; wait 0.3");
  EXPECT_TRUE(CanTap("Area0"));
}

TEST_F(AccountDeletion, BackingOutStaysOnTheLeftAndADoubleTapCannotDelete) {
  StartOnMap(kVeteran);
  Do("tap AboutButton; wait 0.3; tap DeleteAccountButton; wait 10.5");
  ExpectCancelOnTheLeft("Progress");
  Do("tap ProgressConfirm; wait 0.3");
  ExpectCancelOnTheLeft("Agreement");
  Do("tap AgreeTick; tap AgreementConfirm; wait 0.3");
  ExpectCancelOnTheLeft("Code");
  TypeCode();
  // The second tap of a slow double tap lands on the last warning, opened by then, where its confirmation
  // now stands too.
  const Json code = RectOf("CodeConfirm");
  TapMiddleOf(code);
  Do("wait 0.3");
  TapMiddleOf(code);
  Do("wait 2");
  ExpectCancelOnTheLeft("Warning");
  EXPECT_EQ(State()["coins"], kVeteran.coins);

  // The same button works after the pause, so the early tap was ignored without disabling the
  // confirmation for good.
  Do("tap WarningConfirm");
  TapWhenReady("NewGameButton");
}

TEST_F(AccountDeletion, AnUnansweredRequestWipesNothingAndEndsTheWait) {
  StartOnMap(kVeteran, {"--offline"});
  Do("tap AboutButton; wait 0.3");
  ReachWarning();
  Do("tap WarningConfirm; wait 1");
  EXPECT_TRUE(Shows("Your account could not be deleted: no connection to the server."));
  Do("tap WarningCancel; wait 0.3");
  EXPECT_TRUE(CanTap("AboutClose"));
  EXPECT_EQ(State()["coins"], kVeteran.coins);
}

TEST_F(AccountDeletion, AFailureSaysWhyAndTheLastWarningCanBeConfirmedAgain) {
  FakeServer backend;
  const struct {
    const char* name;
    FakeServer::Answer answer;
    const char* why;
  } failures[] = {
      {"cut off",
       {.body = R"({"Result":"OK"})", .fault = FakeServer::Fault::kCutOff},
       "no connection to the server."},
      {"an error status", {.body = R"({"Result":"OK"})", .status = 500}, "the server refused."},
      {"a refusal", {R"({"Result":"ERROR","Error":"busy"})"}, "the server refused."},
      {"cut off again", {.body = "{}", .fault = FakeServer::Fault::kCutOff}, "no connection to the server."},
  };
  StartOnMap(kVeteran, BackendAt(backend.Address()));
  Do("tap AboutButton; wait 0.3");
  ReachWarning();
  for (const auto& [name, answer, why] : failures) {
    backend.On("DeleteProfile.php", answer);
    Do("tap WarningConfirm; wait 1");
    EXPECT_TRUE(Shows(std::string("Your account could not be deleted: ") + why)) << name;
    // Exactly one request for each tap: nothing is retried unasked, and the button works again
    // after a failure.
    EXPECT_EQ(backend.Take("DeleteProfile.php").size(), 1) << name;
    // The message has to be gone before the next round, which could otherwise find this round's
    // text and pass on it.
    Do("wait 4");
    EXPECT_FALSE(Shows("could not be deleted")) << name;
  }
  Do("tap WarningCancel; wait 0.3");
  EXPECT_TRUE(CanTap("AboutClose"));
  EXPECT_EQ(State()["coins"], kVeteran.coins);
}

TEST_F(AccountDeletion, AnAccountThatTheServerDeletedIsWipedOnArrivalOnce) {
  StartOnMap(kVeteran);
  Do("tap AboutButton; wait 0.3");
  const std::string id = TextAfter("User Id : ");
  Quit();
  // The game is stopped while the list changes, so it is the next start that learns of the
  // deletion.
  Patch("server/accounts.json", {{"deleted", Json::array({id})}});

  Start();
  ReachMap();
  Do("back; wait 0.3; tap NewGameButton");
  ExpectFirstRun();
  EXPECT_EQ(State()["xpLevel"], 1);
}

}  // namespace
}  // namespace zorvas

/*
 * Presses the back key on the map, in a kitchen and during the introduction, and checks that it
 * closes just the topmost thing, pauses or resumes, or does nothing where a button has to answer.
 * The helpers let 0.7 s pass after each press or tap, so that what opens or closes has settled
 * before the next look.
 */
#include "journeys/journey.h"

namespace zorvas {
namespace {

class BackKey : public Journey {
 protected:
  std::string Screen() { return State()["screen"]; }
  std::string Back() { return Do("back; wait 0.7; state")["screen"]; }
  void Tap(const std::string& name) { Do("tap " + name + "; wait 0.7"); }
};

TEST_F(BackKey, DoesNothingUntilTheMapIsFree) {
  Start({"--offline"});
  for (const char* button : {"LanguageUse", "SkipButton"}) {
    // Every press made while waiting must leave the screen as it is. Thirty of them at 0.7 s bound
    // the wait to 21 s.
    for (int presses = 0; presses < 30 && !CanTap(button); ++presses) ASSERT_EQ(Back(), "LOGO_STATE");
    // One more press with the button in place: had it closed anything, the tap below would fail.
    Back();
    Do(std::string("tap ") + button);
  }
  Do("until MAP_SCREEN; back; wait 2; back; wait 0.5; tap IntroOk; wait 0.5");
  EXPECT_FALSE(CanTap("QuitNo"));
}

TEST_F(BackKey, ClosesTheTopmostPopupOfTheMapAndOnlyThat) {
  StartOnMap();
  // Each button opens something over the last; `marker` is a control of what it opened.
  struct Layer {
    const char* button;
    const char* marker;
  };
  const std::vector<std::vector<Layer>> kStacks = {
      {{"Area0", "Level1"}, {"Level1", "StartButton"}, {"SuppliesButton", "SuppliesClose"}},
      {{"Area0", "Level1"}, {"FoodButton", "UpgradeClose"}, {"GemsButton", "ShopClose"}},
      {{"AvatarsButton", "AvatarsClose"}, {"CoinsButton", "ShopClose"}},
      // The first tap only signs in.
      {{"GamesServiceButton; wait 2; tap GamesServiceButton", "GamesServiceClose"}},
      {{"AboutButton", "AboutClose"}, {"DeleteAccountButton", "ProgressCancel"}},
      {{"Area3", "NoticeOk"}},
      {{"SettingsButton; wait 0.5; tap LanguageButton", "LanguageClose"}},
  };
  for (const std::vector<Layer>& stack : kStacks) {
    for (const Layer& layer : stack) Tap(layer.button);
    // Checking each marker before and after its press also catches a press that closes two layers,
    // since the marker below would then be gone too early.
    for (auto layer = stack.rbegin(); layer != stack.rend(); ++layer) {
      ASSERT_TRUE(CanTap(layer->marker)) << layer->marker;
      Back();
      ASSERT_FALSE(CanTap(layer->marker)) << layer->marker;
    }
    // The next stack starts from the bare map, so nothing may be left open.
    ASSERT_TRUE(CanTap("Area0")) << stack[0].button;
  }
}

TEST_F(BackKey, LeavesTheQuestionsAboutAnAreaToTheirButtons) {
  StartOnMap({.xpLevel = 12});  // opens the canteen and not the cafe
  // The press must leave the question standing; only then does its own button answer it.
  const auto expectUnanswered = [this](const char* button) {
    Back();
    EXPECT_TRUE(CanTap(button)) << button;
    Tap(button);
  };
  Tap("Area2");
  expectUnanswered("ComingSoonOk");
  Tap("Area1");
  expectUnanswered("DownloadYes");
  WaitFor("PurchaseClose", 60);
  expectUnanswered("PurchaseClose");
  EXPECT_TRUE(CanTap("Area0"));
}

TEST_F(BackKey, PausesResumesAndDeclinesInAKitchenAndThenLeavesIt) {
  StartOnMap({.chawlLevelsWon = 40}, {"--offline"});
  Do("tap Area0; wait 0.5; tap Level41; wait 0.5; tap StartButton; until OBJECTIVE_SCREEN");
  EXPECT_EQ(Do("back; wait 0.1; state")["screen"], "OBJECTIVE_SCREEN");
  Do("until GAMEPLAY");
  EXPECT_EQ(Back(), "PAUSE_SCREEN");
  EXPECT_EQ(Back(), "GAMEPLAY");
  // Tap puts "tap " in front of the whole string, so any later tap within it has to name the
  // command itself.
  for (const std::string opener : {"RecipeBookButton", "PauseButton; wait 0.7; tap HomeButton"}) {
    Tap(opener);
    EXPECT_NE(Screen(), "GAMEPLAY");
    EXPECT_EQ(Back(), "GAMEPLAY") << opener;
    EXPECT_EQ(State()["timeScale"], 1);
  }

  // Back turns down every offer to go on. The 600 turns last a second or less each, so a level
  // that never ended would fail the checks below instead of hanging the test.
  for (int presses = 0; presses < 600 && Screen() != "RESULT_SCREEN"; ++presses)
    Do(Screen() == "SO_CLOSE_SCREEN" ? "wait 0.5; back; wait 0.1" : "wait 1");
  Do("wait 3; back; until MAP_SCREEN");
  WaitFor("Area0");
  EXPECT_EQ(Screen(), "MAP_SCREEN");
}

}  // namespace
}  // namespace zorvas

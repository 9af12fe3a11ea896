/*
 * Drives a popup's opening, closing and hiding step by step and checks what each call answers to
 * whoever awaits it. The fixture builds a popup whose contents are one button and counts taps and
 * sounds. Await starts a Caller that stores the answer, which stays empty until the awaited
 * routine has finished.
 */
#include "engine/ui/popup.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/input.h"
#include "engine/ui/tap_target.h"
#include "engine/world.h"
#include "support/temp_folder.h"

namespace zorvas {
namespace {

class Caller : public Component {
 public:
  Routine Await(Routine routine) { answer = co_await routine; }

  std::optional<bool> answer;
};

class PopupTest : public testing::Test {
 protected:
  PopupTest() {
    popup.body = root.AddChild("body").SetScale(0);
    popup.contents = popup.body->AddChild("contents", {}, {200, 200}).SetActive(false);
    popup.contents->Add<Button>([this] { ++taps; });
    Popup::sound.Connect(root, [this] { ++sounds; });
    Step(1);
  }

  void Step(int steps) {
    for (int i = 0; i < steps; ++i) world.Step();
  }
  Caller& Await(Routine routine) {
    Caller& caller = world.Canvas().AddChild().Add<Caller>();
    caller.Await(routine);
    return caller;
  }
  void TapCentre() {
    world.GetInput().PushTap(world.ScreenSize() / 2);
    Step(2);
  }

  TempFolder folder;
  World world{folder.Path()};
  // root and popup are references into world, so they must stay declared after it.
  Node& root = world.Canvas().AddChild("popup").Stretch().SetActive(false);
  Popup& popup = root.Add<Popup>();
  int taps = 0;
  int sounds = 0;
};

TEST_F(PopupTest, OpensInTwelveStepsAndClosesInSixEvenWhilePaused) {
  // The scale outlives this test's world, hence the reset to 1 at the end; without it, later tests
  // would run paused.
  Time::SetScale(0);
  Caller& opener = Await(popup.Open(1.2f));
  Step(11);
  EXPECT_TRUE(popup.IsShown());
  EXPECT_FALSE(popup.contents->Active());
  Step(1);
  EXPECT_TRUE(popup.contents->Active());
  EXPECT_EQ(opener.answer, true);
  EXPECT_EQ(popup.body->Scale(), (Vec2{1.2f, 1.2f}));

  Caller& closer = Await(popup.Close());
  // The contents go as soon as closing begins, while the popup itself stays shown until the sixth
  // step.
  EXPECT_FALSE(popup.contents->Active());
  Step(5);
  EXPECT_TRUE(popup.IsShown());
  Step(1);
  EXPECT_FALSE(popup.IsShown());
  EXPECT_EQ(closer.answer, true);
  EXPECT_EQ(popup.body->Scale(), Vec2{});
  EXPECT_EQ(sounds, 2);
  Time::SetScale(1);
}

TEST_F(PopupTest, TheLatestCallWins) {
  Caller& opener = Await(popup.Open());
  Step(9);
  Caller& closer = Await(popup.Close());
  // Four steps are too few for the close to finish, so the new opening overtakes it just as the
  // close overtook the first one. Both overtaken calls answer false.
  Step(4);
  EXPECT_FALSE(popup.contents->ActiveSelf());
  Caller& reopener = Await(popup.Open());
  Step(20);
  EXPECT_EQ(opener.answer, false);
  EXPECT_EQ(closer.answer, false);
  EXPECT_EQ(reopener.answer, true);
  EXPECT_EQ(popup.body->Scale(), (Vec2{1, 1}));
  TapCentre();
  EXPECT_EQ(taps, 1);
}

TEST_F(PopupTest, ClosesOnceAndTakesNoTapsMeanwhile) {
  popup.contentsWithBody = true;
  popup.Open();
  Step(20);
  Caller& first = Await(popup.Close());
  Caller& second = Await(popup.Close());
  // The tap takes two of the closing's six steps, so it lands while the popup is still visible.
  TapCentre();
  Step(10);
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(first.answer, true);
  // A second close does not restart the first: it answers false and makes no sound, which leaves
  // one sound for opening and one for closing.
  EXPECT_EQ(second.answer, false);
  EXPECT_EQ(sounds, 2);
}

TEST_F(PopupTest, HidingEndsAnOpenButLetsACloseFinish) {
  Caller& opener = Await(popup.Open());
  Step(3);
  popup.Hide();
  Step(20);
  EXPECT_EQ(opener.answer, false);
  EXPECT_FALSE(popup.contents->ActiveSelf());

  // The popup is already hidden here, and closing it still answers true.
  Caller& closer = Await(popup.Close());
  Step(10);
  EXPECT_EQ(closer.answer, true);
}

}  // namespace
}  // namespace zorvas

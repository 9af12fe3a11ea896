/*
 * Sends random input to the game and records the screens, popups and controls it comes across. Run
 * looks once before the first action, then repeats an action, a pause and another look. Act draws
 * the kind of action, and Aim finds a point whose control MayPress allows. The draws come from one
 * private generator, so the order and number of draws are part of what a seed repeats.
 */
#include "drive/bot/monkey.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "drive/driver.h"
#include "engine/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/tap_target.h"
#include "model/constant.h"
#include "model/progress/game_data.h"

namespace zorvas::drive {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr std::string_view kFatalButtons[] = {"QuitYes", "WarningConfirm", "DeletedExit"};
// Mostly passed over, or no level would last long enough for anything to burn.
constexpr std::string_view kRareButtons[] = {"LeaveYes", "ReplayButton"};
// Applied each time such a button is picked, so about 85 picks in 100 are refused and drawn again.
constexpr int kRarePercent = 15;

// Of every hundred actions; the rest are single taps.
constexpr int kBackKeys = 6;
constexpr int kDrags = 6;
constexpr int kWheels = 2;
constexpr int kLongPresses = 5;
constexpr int kCollisions = 6;
// Compared with what is left of the roll after the kinds above have taken their 25. Of the
// remaining 75 values, 15 tap twice and 60 once.
constexpr int kDoubleTaps = 15;
// Of every hundred taps and gaps.
constexpr int kBlindTaps = 15;
constexpr int kLongGaps = 15;

// Most gaps are shorter than a popup takes to open or close, which is where faults hide.
constexpr float kShortGapSeconds = 0.4f;
constexpr float kLongGapSeconds = 3;
constexpr float kDoubleTapSeconds = 0.15f;
constexpr float kMostNotches = 10;

// Zero is allowed; a single balance below it ends the run.
void CheckPurse() {
  const GameData& purse = GameData::Instance();
  if (purse.COIN() < 0 || purse.GEM() < 0 || purse.ENERGY() < 0 || purse.EXTRA_CUTOMERS() < 0 ||
      purse.EXTRA_TIME() < 0) {
    throw std::runtime_error("a currency is negative");
  }
}

class Monkey {
 public:
  // Draws its own chance from the game's once, so that the seed repeats a run.
  explicit Monkey(Driver& driver)
      : driver_(driver), chance_(driver.GetWorld().Chance().Range(0, std::numeric_limits<int>::max())) {}

  MonkeyTrail Run(int actions) {
    for (Look(); actions > 0; --actions) {
      Act();
      Pause();
      Look();
    }
    return trail_;
  }

 private:
  void Act() {
    // Each kind takes its share off the roll, and the one that brings it below zero is chosen. A
    // roll of 9 becomes 3 after the back keys and -3 after the drags, so it drags.
    int roll = Percent();
    if ((roll -= kBackKeys) < 0) return driver_.Back();
    const Vec2 point = Aim();
    if ((roll -= kDrags) < 0) return driver_.Drag(point, AnyPoint());
    if ((roll -= kWheels) < 0)
      return Push({Kind::kWheel, point, chance_.Between(-kMostNotches, kMostNotches)});
    if ((roll -= kLongPresses) < 0) return LongPress(point);
    if ((roll -= kCollisions) < 0) return Collide(point);
    driver_.Tap(point);
    if (roll >= kDoubleTaps) return;
    driver_.Wait(chance_.Between(0, kDoubleTapSeconds));
    // The first tap may have put another control under the same point, so permission is asked
    // again.
    if (MayPress(Input::TargetAt(point))) driver_.Tap(point);
  }

  // The screen may change under the finger.
  void LongPress(Vec2 point) {
    Push({Kind::kPress, point});
    Pause();
    // Half of the long presses get a back key while the finger is still down.
    if (Heads()) driver_.Back();
    Pause();
    Push({Kind::kRelease, point});
  }

  // Two inputs within one step, as after a slow frame.
  void Collide(Vec2 point) {
    driver_.GetWorld().GetInput().PushTap(point);
    Heads() ? driver_.Back() : driver_.Tap(Aim());
  }

  void Push(platform::InputEvent event) {
    driver_.GetWorld().GetInput().Push(std::move(event));
    // One step per event, so that the press and the release of a long press do not fall into the
    // same step.
    driver_.Step();
  }

  void Pause() {
    driver_.Wait(chance_.Between(0, Percent() < kLongGaps ? kLongGapSeconds : kShortGapSeconds));
  }

  void Look() {
    trail_.screens.insert(Constant::CurrentState());
    // Looks come only between actions, so a popup that opens and closes within one action and its
    // pause is not recorded.
    for (const Popup* popup : driver_.GetWorld().Canvas().GetAllActive<Popup>())
      trail_.popups.insert(popup->GetNode().Name());
    // Until a game has been loaded there are no balances to check.
    if (GameData::loadedGameData) CheckPurse();
  }

  int Percent() { return chance_.Range(0, 100); }
  bool Heads() { return chance_.Range(0, 2) == 0; }

  Vec2 AnyPoint() {
    const Vec2 screen = driver_.GetWorld().ScreenSize();
    return {chance_.Between(0, screen.x), chance_.Between(0, screen.y)};
  }

  Vec2 Aim() {
    const std::vector<Input::Reachable> targets = Input::ReachableTargets();
    // A refused choice starts over, including the draw between a blind point and a known target.
    // Without any targets every try is blind.
    for (;;) {
      if (targets.empty() || Percent() < kBlindTaps) {
        if (const Vec2 point = AnyPoint(); MayPress(Input::TargetAt(point))) return point;
      } else {
        const Input::Reachable& picked = targets[chance_.Range(0, static_cast<int>(targets.size()))];
        if (MayPress(picked.target)) return picked.point;
      }
    }
  }

  // Permission also enters the name in the trail, so ask only about a point that is about to be
  // used. An empty spot is allowed and leaves no name.
  bool MayPress(const TapTarget* target) {
    if (!target) return true;
    const std::string& name = target->GetNode().Name();
    if (std::ranges::count(kFatalButtons, name) > 0) return false;
    if (std::ranges::count(kRareButtons, name) > 0 && Percent() >= kRarePercent) return false;
    trail_.pressed.insert(name);
    return true;
  }

  Driver& driver_;
  Random chance_;
  MonkeyTrail trail_;
};

}  // namespace

MonkeyTrail RunMonkey(Driver& driver, int actions) { return Monkey(driver).Run(actions); }

}  // namespace zorvas::drive

#include "drive/bot/monkey.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "drive/driver.h"
#include "engine/input.h"
#include "engine/ui/tap_target.h"
#include "model/constant.h"

namespace zorvas::drive {
namespace {

constexpr std::string_view kFatalButtons[] = {"QuitYes", "WarningConfirm", "DeletedExit"};

// Of every hundred actions; the rest are single taps.
constexpr int kBackKeys = 6;
constexpr int kDrags = 7;
constexpr int kDoubleTaps = 20;
// Of every hundred taps and gaps.
constexpr int kBlindTaps = 15;
constexpr int kLongGaps = 15;

// Most gaps are shorter than a popup takes to open or close, which is where faults hide.
constexpr float kShortGapSeconds = 0.4f;
constexpr float kLongGapSeconds = 3;
constexpr float kDoubleTapSeconds = 0.15f;

class Monkey {
 public:
  // Draws its own chance from the game's once, so that the seed repeats a run.
  explicit Monkey(Driver& driver)
      : driver_(driver), chance_(driver.GetWorld().Chance().Range(0, std::numeric_limits<int>::max())) {}

  void Act() {
    int roll = Percent();
    if ((roll -= kBackKeys) < 0) {
      driver_.Back();
    } else if (const Vec2 point = Aim(); (roll -= kDrags) < 0) {
      if (IsSafe(point)) driver_.Drag(point, AnyPoint());
    } else {
      Tap(point);
      if (roll < kDoubleTaps) {
        driver_.Wait(chance_.Between(0, kDoubleTapSeconds));
        Tap(point);
      }
    }
  }

  void Pause() { driver_.Wait(chance_.Between(0, Percent() < kLongGaps ? kLongGapSeconds : kShortGapSeconds)); }

 private:
  int Percent() { return chance_.Range(0, 100); }

  Vec2 AnyPoint() {
    const Vec2 screen = driver_.GetWorld().ScreenSize();
    return {chance_.Between(0, screen.x), chance_.Between(0, screen.y)};
  }

  Vec2 Aim() {
    const std::vector<Input::Reachable> targets = Input::ReachableTargets();
    if (targets.empty() || Percent() < kBlindTaps) return AnyPoint();
    return targets[chance_.Range(0, static_cast<int>(targets.size()))].point;
  }

  static bool IsSafe(Vec2 point) {
    const TapTarget* target = Input::TargetAt(point);
    return !target || std::ranges::count(kFatalButtons, target->GetNode().Name()) == 0;
  }

  void Tap(Vec2 point) {
    if (IsSafe(point)) driver_.Tap(point);
  }

  Driver& driver_;
  Random chance_;
};

}  // namespace

std::set<ScreenState> RunMonkey(Driver& driver, int actions) {
  Monkey monkey(driver);
  std::set<ScreenState> seen{Constant::CurrentState()};
  for (; actions > 0; --actions) {
    monkey.Act();
    seen.insert(Constant::CurrentState());
    monkey.Pause();
    seen.insert(Constant::CurrentState());
  }
  return seen;
}

}  // namespace zorvas::drive

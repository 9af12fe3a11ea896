/*
 * Runs the game one fixed step at a time. Whatever lets game time pass goes through Step, which
 * moves the wall clock and the game together. The input methods queue an event first and step
 * afterwards, so that the game can take it up before they return.
 */
#include "drive/driver.h"

#include <stdexcept>

#include "engine/drawing/painter.h"
#include "engine/input.h"
#include "engine/ui/tap_target.h"

namespace zorvas::drive {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr int kStepsPerDrag = 12;

// Rounds to the nearest step, so a wait shorter than half a step takes none.
long StepsIn(float seconds) { return std::lround(seconds * Time::kStepsPerSecond); }

}  // namespace

Driver::Driver(const Options& options)
    : windowOptions_(options.window), host_(options.host), game_(host_, options) {}

Driver::~Driver() = default;

void Driver::Step() {
  if (GetWorld().QuitRequested()) throw std::runtime_error("the game has quit");
  // Steps run faster than real time, so a request under way gets a chance to finish before the
  // clock moves on.
  if (Http().InFlight() > 0) Http().Wait(Time::kStep);
  WallClock().Advance(1.0 / Time::kStepsPerSecond);
  game_.Step();
}

void Driver::Wait(float seconds) {
  for (long step = StepsIn(seconds); step > 0; --step) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first step and again after the last. With 0 seconds it is
  // checked once and no step is taken.
  for (long left = StepsIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Tap(Vec2 point) {
  GetWorld().GetInput().PushTap(point);
  Step();
}

void Driver::Tap(const std::string& name) {
  if (!TryTap(name)) throw std::runtime_error("nothing named " + name + " can be tapped now");
}

bool Driver::TryTap(const std::string& name) {
  for (const Input::Reachable& reachable : Input::ReachableTargets()) {
    if (reachable.target->GetNode().Name() != name) continue;
    // Tap steps the game, which may remove targets in this list, so the search ends here. The
    // first target of that name wins.
    Tap(reachable.point);
    return true;
  }
  return false;
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Input& input = GetWorld().GetInput();
  input.Push({Kind::kPress, from});
  for (int step = 1; step <= kStepsPerDrag; ++step) {
    // Step 1 lies a twelfth of the way along and step 12 exactly at `to`, where the release
    // follows. A drag takes 13 steps in all.
    input.Push({Kind::kMove, Lerp(from, to, static_cast<float>(step) / kStepsPerDrag)});
    Step();
  }
  input.Push({Kind::kRelease, to});
  Step();
}

void Driver::Type(const std::string& text) {
  GetWorld().GetInput().Push({.kind = Kind::kText, .text = text});
  Step();
}

void Driver::Back() {
  GetWorld().GetInput().Push({Kind::kBack});
  Step();
}

platform::Renderer& Driver::Paint() {
  if (!window_) {
    window_ = std::make_unique<platform::Window>(windowOptions_);
    painter_ = std::make_unique<Painter>(window_->GetRenderer());
  }
  painter_->Paint(GetWorld());
  return window_->GetRenderer();
}

}  // namespace zorvas::drive

/*
 * Turns real time into a number of fixed steps for the caller to run.
 */
#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "engine/game_time.h"

namespace zorvas {
namespace {

constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kStepsPerSecond;
constexpr long kMostCatchUp = 6;

}  // namespace

int FramePacer::WaitForSteps() {
  std::this_thread::sleep_until(nextStep_);
  // Waking 2.5 steps late gives 1 + 2 = 3; the deadline moves past all due steps, even those the
  // cap drops.
  const long due = 1 + (std::chrono::steady_clock::now() - nextStep_) / kStep;
  nextStep_ += due * kStep;
  return static_cast<int>(std::min(due, kMostCatchUp));
}

}  // namespace zorvas

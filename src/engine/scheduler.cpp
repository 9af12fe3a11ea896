/*
 * Keeps two lists, delayed calls and suspended routines, and moves both forward in RunDue, while
 * RunEndOfFrame resumes the routines that wait for the end of the frame. A routine joins its list
 * at its first Suspend and keeps its place through later waits. Ended and stopped routines stay
 * listed until DropEnded, which runs before the resuming loop, so indexes stay valid while
 * coroutines run and suspend.
 */
#include "engine/scheduler.h"

#include "engine/game_time.h"
#include "engine/node.h"

namespace zorvas {
namespace {

using Wake = RoutineState::Wake;

// Twelve steps must count as 0.2 s although neither number is exact.
constexpr double kSlack = 1e-4;

}  // namespace

Scheduler::~Scheduler() {
  for (const auto& routine : routines_) {
    if (routine->frame) routine->frame.destroy();
  }
}

void Scheduler::Delay(Component& owner, float seconds, std::function<void()> call) {
  calls_.push_back({&owner, owner.invokeEpoch_, Time::Now() + seconds, Time::Frame(), std::move(call)});
}

void Scheduler::Suspend(RoutineState& routine, Wake wake) {
  routine.wake = wake;
  routine.sinceFrame = Time::Frame();
  routine.epoch = routine.owner->routineEpoch_;
  // A routine that waits on an inactive node is stopped here, so Alive refuses it and DropEnded
  // destroys its frame.
  if (!routine.owner->GetNode().Active()) routine.stopped = true;
  if (!std::exchange(routine.listed, true)) routines_.push_back(routine.shared_from_this());
}

bool Scheduler::Alive(const RoutineState& routine) {
  return routine.frame && !routine.stopped && routine.owner && routine.owner->routineEpoch_ == routine.epoch;
}

void Scheduler::RunDue() {
  RunDelayedCalls();
  DropEnded();
  // The count is fixed first, so routines listed during the loop wait for the next run. Indexes
  // survive the vector growing; iterators would not.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (Alive(*routines_[i]) && Due(*routines_[i])) Resume(routines_[i]);
  }
}

void Scheduler::RunEndOfFrame() {
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i]->wake == Wake::kEndOfFrame && Alive(*routines_[i])) Resume(routines_[i]);
  }
}

void Scheduler::RunDelayedCalls() {
  for (std::size_t i = 0; i < calls_.size();) {
    DelayedCall& delayed = calls_[i];
    const bool cancelled = !delayed.owner || delayed.owner->invokeEpoch_ != delayed.epoch;
    // A call waits for a later frame even with no delay, so one that delays itself again by 0
    // cannot loop forever here.
    if (!cancelled && (Time::Now() + kSlack < delayed.time || Time::Frame() == delayed.sinceFrame)) {
      ++i;
      continue;
    }
    // Moved out and erased before it is made, since the call may add to calls_ and leave `delayed`
    // dangling. The index stays, as the next entry slides into it.
    const std::function<void()> call = std::move(delayed.call);
    calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(i));
    if (!cancelled) call();
  }
}

void Scheduler::DropEnded() {
  std::erase_if(routines_, [](const auto& routine) {
    if (Alive(*routine)) return false;
    if (routine->frame) routine->frame.destroy();
    return true;
  });
}

bool Scheduler::Due(const RoutineState& routine) {
  const bool laterFrame = Time::Frame() > routine.sinceFrame;
  switch (routine.wake) {
    case Wake::kGameTime: return laterFrame && Time::Now() + kSlack >= routine.time;
    case Wake::kRealTime: return laterFrame && Time::RealNow() + kSlack >= routine.time;
    case Wake::kCondition: return laterFrame && routine.condition();
    case Wake::kRoutine: return !routine.awaited->frame;
    case Wake::kEndOfFrame: return false;
  }
  return false;
}

// Taken by value: the copy keeps the state alive while its coroutine runs, even if routines_
// reallocates.
void Scheduler::Resume(std::shared_ptr<RoutineState> routine) {
  routine->frame.resume();
  // Whoever awaited it goes on in the same instant.
  const auto waiter = routine->awaitedBy.lock();
  if (!routine->frame && waiter && Alive(*waiter) && waiter->wake == Wake::kRoutine &&
      waiter->awaited == routine) {
    Resume(waiter);
  }
}

}  // namespace zorvas

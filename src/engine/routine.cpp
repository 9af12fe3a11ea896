/*
 * Links co_await in a routine to the scheduler. Bind creates a state that the promise shares with
 * Routine handles, so it can outlive the coroutine's frame. Each await_transform records what
 * should wake the routine and suspends it there, unless the wait is already over.
 */
#include "engine/routine.h"

#include "engine/scheduler.h"
#include "engine/world.h"

namespace zorvas {
namespace {

using Promise = Routine::promise_type;
using Wake = RoutineState::Wake;

Promise::Wait Suspend(RoutineState& routine, Wake wake, double time = 0) {
  routine.time = time;
  World::Current().GetScheduler().Suspend(routine, wake);
  return {.over = false};
}

}  // namespace

bool Routine::Running() const { return state_ && Scheduler::Alive(*state_); }

void Routine::Stop() {
  if (state_) state_->stopped = true;
}

// False only when an awaited routine ended without completing, for instance because it was
// stopped.
bool Promise::Wait::await_resume() const noexcept { return !awaited || awaited->completed; }

void Promise::Bind(Component& owner) {
  state_ = std::make_shared<RoutineState>();
  state_->frame = std::coroutine_handle<promise_type>::from_promise(*this);
  state_->owner = &owner;
}

// A null frame tells those still holding the state that the coroutine is gone.
Promise::~promise_type() { state_->frame = nullptr; }

void Promise::return_void() { state_->completed = true; }

Promise::Wait Promise::await_transform(Seconds wait) {
  return Suspend(*state_, Wake::kGameTime, Time::Now() + wait.value);
}

Promise::Wait Promise::await_transform(RealSeconds wait) {
  return Suspend(*state_, Wake::kRealTime, Time::RealNow() + wait.value);
}

// The wake time stays 0, which has always passed, so no further delay is added.
Promise::Wait Promise::await_transform(NextFrame) { return Suspend(*state_, Wake::kRealTime); }

Promise::Wait Promise::await_transform(EndOfFrame) { return Suspend(*state_, Wake::kEndOfFrame); }

Promise::Wait Promise::await_transform(const Until& wait) {
  // A condition that already holds costs no suspension.
  if (wait.condition()) return {.over = true};
  state_->condition = wait.condition;
  return Suspend(*state_, Wake::kCondition);
}

Promise::Wait Promise::await_transform(const Routine& other) {
  // Holding the state here keeps the raw pointer in the returned Wait valid.
  state_->awaited = other.state_;
  const bool over = !other.state_ || !other.state_->frame;
  if (!over) {
    other.state_->awaitedBy = state_;
    Suspend(*state_, Wake::kRoutine);
  }
  return {over, other.state_.get()};
}

}  // namespace zorvas

#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace zorvas {

class Component;
struct RoutineState;

// What a routine can wait for with co_await, besides another routine.
struct Seconds {  // of game time, which the time scale stops
  float value;
};
struct RealSeconds {
  float value;
};
struct NextFrame {};
struct EndOfFrame {};
struct Until {  // asked at once, then every step
  // Not an aggregate: GCC 12 destroys the members of an awaited aggregate twice.
  explicit Until(std::function<bool()> done) : condition(std::move(done)) {}
  std::function<bool()> condition;
};

// A member function of a component that resumes over later steps:
//
//   Routine Toaster::Show(std::string message) { ...; co_await Seconds{4}; ... }
//
// Calling it runs it up to its first wait; the result may be dropped. It ends when its component is destroyed
// or its node becomes inactive. Take parameters by value. Awaiting a routine answers whether it ran to its
// end.
class Routine {
 public:
  class promise_type;

  Routine() = default;

  bool Running() const;
  void Stop();

 private:
  explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

  std::shared_ptr<RoutineState> state_;
};

class Routine::promise_type {
 public:
  struct Wait {
    bool over;
    const RoutineState* awaited = nullptr;

    bool await_ready() const noexcept { return over; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    bool await_resume() const noexcept;
  };

  // Unconstrained, because GCC 12 gives a member function's object a type that no concept accepts.
  template <class Owner, class... Args>
  explicit promise_type(Owner&& owner, Args&&...) {
    Bind(owner);
  }
  ~promise_type();

  Routine get_return_object() { return Routine(state_); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void return_void();
  void unhandled_exception() { throw; }

  Wait await_transform(Seconds wait);
  Wait await_transform(RealSeconds wait);
  Wait await_transform(NextFrame);
  Wait await_transform(EndOfFrame);
  Wait await_transform(const Until& wait);
  Wait await_transform(const Routine& other);

 private:
  void Bind(Component& owner);

  std::shared_ptr<RoutineState> state_;
};

}  // namespace zorvas

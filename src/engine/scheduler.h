#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"

namespace zorvas {

// A routine between two of its waits.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  enum class Wake { kGameTime, kRealTime, kEndOfFrame, kCondition, kRoutine };

  std::coroutine_handle<> frame;  // null once it has ended
  Handle<Component> owner;
  unsigned epoch = 0;

  Wake wake = Wake::kGameTime;
  double time = 0;
  long sinceFrame = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> awaited;
  std::weak_ptr<RoutineState> awaitedBy;

  bool listed = false;
  bool stopped = false;
  bool completed = false;
};

// Resumes routines and makes delayed calls, in the order they were started.
class Scheduler {
 public:
  ~Scheduler();

  void Delay(Component& owner, float seconds, std::function<void()> call);
  void Suspend(RoutineState& routine, RoutineState::Wake wake);

  void RunDue();
  void RunEndOfFrame();

  // False once it has ended or has lost the right to go on.
  static bool Alive(const RoutineState& routine);

 private:
  struct DelayedCall {
    Handle<Component> owner;
    unsigned epoch;
    double time;
    long sinceFrame;
    std::function<void()> call;
  };

  void RunDelayedCalls();
  void DropEnded();
  static bool Due(const RoutineState& routine);
  static void Resume(std::shared_ptr<RoutineState> routine);

  std::vector<DelayedCall> calls_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace zorvas

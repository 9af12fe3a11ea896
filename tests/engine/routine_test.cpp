/*
 * Runs coroutine waits and delayed calls frame by frame and checks when they end, and in what
 * order. A small component supplies routines that add a word to the trace once their wait is over,
 * so every test reads timing and order from that one shared record. A test starts its routines
 * first, then steps the frames and compares the trace.
 */
#include "engine/engine_fixture.h"

namespace zorvas {
namespace {

class Cook : public Component {
 public:
  explicit Cook(Trace& trace) : trace_(trace) {}

  template <class Wait>
  Routine After(Wait wait, std::string word) {
    co_await wait;
    trace_.push_back(word);
  }
  Routine Follow(Routine other) {
    // Awaiting another routine yields false when that one was stopped before its end.
    const bool completed = co_await other;
    trace_.push_back(completed ? "completed" : "cut short");
  }
  Routine Hold(std::shared_ptr<int> token) {
    // The condition is never met and its closure owns a copy of the token, so the use count tells
    // whether the suspended frame still exists.
    const Until never([token] { return false; });
    co_await never;
  }

 private:
  Trace& trace_;
};

class RoutineTest : public EngineTest {
 protected:
  Cook& AddCook() { return world.Stage().AddChild().Add<Cook>(trace); }
};

TEST_F(RoutineTest, WaitsEndOnTheirStepAndInPhaseOrder) {
  Cook& cook = AddCook();
  cook.After(EndOfFrame{}, "end");
  cook.After(NextFrame{}, "next");
  cook.Follow(cook.After(Seconds{0.2f}, "waited"));
  cook.Invoke(0.2f, [this] { trace.push_back("invoked"); });
  // 0.2 s falls due on the twelfth frame, so eleven must leave the timed words out.
  Step(11);
  EXPECT_EQ(TakeTrace(), (Trace{"next", "end"}));
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"invoked", "waited", "completed"}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameTimeOnly) {
  Cook& cook = AddCook();
  cook.After(Seconds{0.1f}, "game");
  cook.After(RealSeconds{0.1f}, "real");
  cook.After(NextFrame{}, "frame");
  cook.Invoke(0.1f, [this] { trace.push_back("invoked"); });
  Time::SetScale(0);
  Step(600);
  EXPECT_EQ(TakeTrace(), (Trace{"frame", "real"}));
  Time::SetScale(1);
  // Game time stood still for 600 frames, so the 0.1 s still takes its full six.
  Step(6);
  EXPECT_EQ(TakeTrace(), (Trace{"invoked", "game"}));
}

TEST_F(RoutineTest, ARoutineEndsWithItsObjectAndFreesItsFrame) {
  const std::function<void(Node&)> endings[] = {
      [](Node& node) { node.Destroy(); },
      [](Node& node) { node.SetActive(false).SetActive(true); },
      [](Node& node) { node.Get<Cook>()->StopAllRoutines(); },
  };
  for (const auto& end : endings) {
    Cook& cook = AddCook();
    const auto token = std::make_shared<int>();
    cook.Hold(token);
    // The follower sits on an object of its own, so it outlives the ending and can report it.
    AddCook().Follow(cook.After(Seconds{0.1f}, "too late"));
    end(cook.GetNode());
    Step(30);
    EXPECT_EQ(TakeTrace(), Trace{"cut short"});
    // Only the local pointer is left, so the frame was destroyed and not merely never resumed.
    EXPECT_EQ(token.use_count(), 1);
  }
}

TEST_F(RoutineTest, ADelayedCallSurvivesHidingButNotDestruction) {
  Cook& hidden = AddCook();
  Cook& destroyed = AddCook();
  hidden.Invoke(0.1f, [this] { trace.push_back("hidden"); });
  destroyed.Invoke(0.1f, [this] { trace.push_back("destroyed"); });
  hidden.GetNode().SetActive(false);
  destroyed.GetNode().Destroy();
  Step(30);
  EXPECT_EQ(trace, Trace{"hidden"});
}

}  // namespace
}  // namespace zorvas

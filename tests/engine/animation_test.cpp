/*
 * Checks tweens and rig animation by stepping a world by hand and reading nodes, poses and
 * recorded events. AddRig writes a small atlas and the test's rigs into the content folder, mounts
 * it and returns an Animator for "test/rig", so the JSON of each test has to define "rig". The
 * counts of steps rest on sixty steps to a second.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/engine_fixture.h"

namespace zorvas {
namespace {

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

class AnimationTest : public EngineTest {
 protected:
  Animator& AddRig(const std::string& json) {
    // There is no pan-1 on purpose: the test of pictures picked by a parameter relies on the gap.
    platform::ReplaceFile(content / "art/test/atlas.json", R"({"sprites": {
        "test/pan-0": {"box": [0, 0, 10, 10]},
        "test/pan-2": {"box": [0, 0, 30, 10]}}})");
    platform::ReplaceFile(content / "animation/test/rigs.json", json);
    world.GetContent().Mount("rigs", FolderSource(content.Path()));
    return world.Stage().AddChild().Add<Animator>("test/rig");
  }
};

TEST_F(AnimationTest, TweensAndOverlappingPunchesEndExactly) {
  Node& node = world.Stage().AddChild().SetScale(1.3f);
  PunchScale(node, {0.2f, 0.2f}, 0.3f);
  MoveTo(node, {0.1f, 333.3f}, 0.25f, {Ease::kBack});
  Step(4);
  EXPECT_GT(node.Scale().x, 1.3f);
  // Starts while the first punch is still under way, so it must remember the resting scale of 1.3
  // and not the swollen one. Its 0.3 seconds are 18 steps: 17 leave it running and one more ends
  // it.
  PunchScale(node, {0.1f, 0.3f}, 0.3f, 10, 0.1f);
  Step(17);
  EXPECT_TRUE(IsPunching(node));
  Step();
  EXPECT_FALSE(IsPunching(node));
  EXPECT_EQ(node.Scale(), (Vec2{1.3f, 1.3f}));
  EXPECT_EQ(node.Position(), (Vec2{0.1f, 333.3f}));

  ScaleTo(node, 5, 1);
  ScaleTo(node, 0, 0.1f);
  // 70 steps outlast both tweens, so an earlier one still at work would leave the scale at 5.
  Step(70);
  EXPECT_EQ(node.Scale(), Vec2{}) << "the later tween replaces the earlier";
}

TEST_F(AnimationTest, AClipThatFollowsAParameterIgnoresTheClock) {
  Animator& animator =
      AddRig(R"({"rig": {"parameters": {"Progress": 0}, "parts": [{"name": "level"}], "clips": {
      "fill": {"follow": "Progress", "length": 2, "tracks": {"level.y": [[0, 0], [2, 40, "linear"]]}}}}})");
  animator.SetInteger("Progress", 1);
  // Five seconds pass, far beyond the clip's length of 2, yet the pose stays where Progress 1 puts
  // it: halfway from 0 to 40.
  Step(300);
  EXPECT_FLOAT_EQ(animator.PoseOf(0).transform.origin.y, 20);
}

TEST_F(AnimationTest, EventsAndExitHooksFireOncePerVisit) {
  Animator& animator = AddRig(R"({"rig": {"parameters": {"Mood": 0}, "clips": {
      "cheer": {"when": "Mood=4", "length": 0.5, "events": [[0.25, "Peak"]]},
      "stir": {"trigger": "Stir", "length": 1, "loop": true, "events": [[0.5, "Turn"]]}}}})");
  animator.OnExit("cheer", [this] { trace.push_back("exit"); });
  animator.OnEvent("Peak", [this] { trace.push_back("peak"); });
  animator.OnEvent("Turn", [this] { trace.push_back("turn"); });

  animator.SetInteger("Mood", 4);
  // The clip lasts 30 steps, but its exit hook waits until Mood changes.
  Step(120);
  animator.SetInteger("Mood", 1);
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"peak", "exit"}));

  animator.SetInteger("Mood", 4);
  // 5 steps are about 0.08 seconds, short of the Peak at 0.25, so only the exit is traced.
  Step(5);
  animator.SetInteger("Mood", 1);
  Step(120);
  EXPECT_EQ(TakeTrace(), Trace{"exit"}) << "left early";

  animator.SetTrigger("Stir");
  // Three seconds of a loop one second long pass its event three times.
  Step(180);
  EXPECT_EQ(TakeTrace(), (Trace{"turn", "turn", "turn"}));
}

TEST_F(AnimationTest, ParametersPickPicturesAndSocketsFollowTheirPart) {
  Animator& animator = AddRig(R"({
      "pan": {"parameters": {"Size": 0}, "parts": [{"name": "pan", "sprite": "test/pan-{Size}"}]},
      "rig": {"parameters": {"Level": 0}, "parts": [{"rig": "test/pan", "with": {"Size": "Level"}, "at": [100, 0]}],
              "clips": {"lift": {"length": 1, "hold": true, "tracks": {"pan.y": [[0, 0], [1, 50]]}}}}})");
  // Level reaches the inner rig as its Size. A value without a picture takes the nearest lower
  // one, so 1 shows pan-0 and 5 shows pan-2; below the lowest there is no picture and the width is
  // 0.
  for (const auto& [level, width] : {std::pair{-1, 0}, {0, 10}, {1, 10}, {2, 30}, {5, 30}}) {
    animator.SetInteger("Level", level);
    EXPECT_EQ(animator.RestBounds().Size().x, width) << level;
  }
  const Node& socket = animator.AddSocket("pan");
  // 90 steps outlast the one-second lift, which holds its end: 50 up from the part's place at 100.
  Step(90);
  EXPECT_LT(Distance(world.Stage().PositionOf(socket), {100, 50}), 0.01f);
}

TEST_F(AnimationTest, AFaultyRigNamesItsFileAndTheFault) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("parts": [{"sprite": "test/wok"}])", "test/wok"},
      {R"("parts": [{"when": "Heat>1"}])", "Heat"},
      {R"("parts": [{"rig": "test/rig"}])", "endless"},
      {R"("parts": [{"colour": "#ffffff"}])", "colour"},
      {R"("clips": {"shake": {"length": 1, "tracks": {"lid.x": [[0, 0]]}}})", "lid.x"},
      {R"("clips": {"shake": {}})", "shake"},
      // As a downloaded kitchen might hold: reading it part by part would overflow the stack.
      {R"("parts": [)" + Repeated(R"({"parts": [)", 50'000) + R"({"sprite": "test/pan-0"})" +
           Repeated("]}", 50'000) + "]",
       "nested deeper"},
  };
  // AddRig is called inside the lambda because either the mounting or the adding of the Animator
  // may throw.
  for (const auto& [body, fault] : cases) {
    const auto message =
        testing::AllOf(testing::HasSubstr("animation/test/rigs.json"), testing::HasSubstr(fault));
    EXPECT_THAT([&] { AddRig(R"({"rig": {)" + body + "}}"); }, testing::ThrowsMessage<ContentError>(message));
  }
}

}  // namespace
}  // namespace zorvas

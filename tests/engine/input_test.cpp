/*
 * Feeds presses, moves, wheel turns and text into a world and checks what they reach, along with
 * the layout that decides it. Buttons record their names in the trace when tapped; Tap sends a
 * press and a release and returns the names, leaving the trace empty for the next one.
 */
#include "engine/engine_fixture.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace zorvas {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr Vec2 kMiddle{640, 360};

class InputTest : public EngineTest {
 protected:
  Node& AddButton(Node& parent, const std::string& name, Vec2 at = {}) {
    return parent.AddChild(name, at, {100, 100})
        .Add<Button>([this, name] { trace.push_back(name); })
        .GetNode();
  }
  // A step follows each event, so a press and its release are never handled in the same step.
  void Send(std::initializer_list<platform::InputEvent> events) {
    for (const auto& event : events) {
      world.GetInput().Push(event);
      Step();
    }
  }
  Trace Tap(Vec2 point = kMiddle) {
    Send({{Kind::kPress, point}, {Kind::kRelease, point}});
    return TakeTrace();
  }
};

TEST_F(InputTest, ATapGoesOnlyToWhatIsOnTop) {
  AddButton(world.Stage(), "front").SetSortingLayer(1);
  AddButton(world.Stage(), "back");
  EXPECT_EQ(Tap(), Trace{"front"});
  EXPECT_EQ(world.GetInput().SelectedControl()->Name(), "front");

  Node& cover = world.Canvas().AddChild().Stretch();
  cover.Add<TapTarget>();
  // The cover has no action of its own but still swallows the tap, and the buttons below it no
  // longer count as reachable.
  EXPECT_EQ(Tap(), Trace{});
  EXPECT_TRUE(Input::ReachableTargets().empty());

  Node& button = AddButton(cover, "popup");
  EXPECT_EQ(Tap(), Trace{"popup"});
  // A button scaled to nothing cannot be hit, so the tap falls to the cover again.
  button.SetScale(0);
  EXPECT_EQ(Tap(), Trace{});
  cover.SetActive(false);
  EXPECT_EQ(Tap(), Trace{"front"});

  Send({{Kind::kPress, kMiddle}, {Kind::kRelease, {0, 0}}});
  EXPECT_EQ(trace, Trace{}) << "slid off";
}

TEST_F(InputTest, AnchorsAndTheCameraFollowTheWindow) {
  AddButton(world.Canvas(), "corner", {-50, -50}).SetAnchor(anchor::kTopRight);
  const Node& edge = world.Stage().AddChild("", {625, 0});
  for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 800}, Vec2{2400, 1080}}) {
    world.SetScreenSize(size);
    // The button's centre lies 50 in from both edges and its sides are 100, so it fills the corner
    // and a point 5 pixels in must hit it, whatever the window's shape.
    EXPECT_EQ(Tap({size.x - 5, 5}), Trace{"corner"});
    EXPECT_LE(edge.ScreenPosition().x, size.x + 0.01f);
  }
}

TEST_F(InputTest, AListClipsScrollsAndTellsDragsFromTaps) {
  ScrollView& list = ScrollView::AddTo(world.Canvas().AddChild("", {}, {100, 100}));
  AddButton(list.GetContent(), "first", {0, -50});
  AddButton(list.GetContent(), "second", {0, -150});
  const Node& last = AddButton(list.GetContent(), "last", {0, -950});
  list.SetContentLength(1000);
  EXPECT_EQ(Tap(), Trace{"first"});
  // The list shows screen heights 310 to 410. 460 is the centre of "second", outside that.
  EXPECT_EQ(Tap({640, 460}), Trace{}) << "clipped";

  Send({{Kind::kPress, kMiddle}, {Kind::kMove, {640, 340}}, {Kind::kRelease, {640, 340}}});
  Step(120);
  EXPECT_EQ(trace, Trace{});
  // The finger moved only 20 pixels; the rest comes from the glide after the release.
  EXPECT_GT(list.Offset(), 40) << "it glides on";

  list.Reveal(last);
  EXPECT_EQ(Tap(), Trace{"last"});
  Send({{Kind::kWheel, kMiddle, 100}});
  Step(120);
  EXPECT_EQ(list.Offset(), 0);
}

TEST_F(InputTest, AFieldTakesWholeCharactersOnlyWhileFocused) {
  Node& node = world.Canvas().AddChild("", {}, {100, 100});
  auto& field = node.Add<TextField>();
  field.label = node.Add<Text>();
  field.characterLimit = 3;
  // Sent before the tap gives the field its focus, so this "x" must be lost.
  Send({{.kind = Kind::kText, .text = "x"}});
  Tap();
  // The limit of 3 keeps "aяя" and the erase removes one more letter. Each "я" is two bytes in
  // UTF-8, so counting bytes would cut one in half.
  Send({{.kind = Kind::kText, .text = "aяяя"}, {Kind::kErase}});
  EXPECT_EQ(field.GetText(), "aя");
}

TEST_F(EngineTest, TextWrapsAndShrinksIntoItsBoxOrSaysItCannot) {
  Node& node = world.Canvas().AddChild("", {}, {160, 60});
  auto& text = node.Add<Text>("Serve three omelettes with cheese", TextStyle{.size = 40});
  EXPECT_TRUE(text.Fits());
  EXPECT_EQ(text.InkBounds().Intersection(node.Bounds()), text.InkBounds());
  node.SetSize({40, 20});
  EXPECT_FALSE(text.Fits());
  node.SetSize({});
  text.SetText("茶");
  EXPECT_FALSE(text.Fits());
}

}  // namespace
}  // namespace zorvas

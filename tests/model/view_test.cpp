/*
 * Checks camera sizing by window shape, the timing of toasts and two helpers that change case. The
 * view tests build nodes in the fixture's world, then resize the screen or let time pass and read
 * the result from the nodes.
 */
#include "model/constant.h"
#include "model/util.h"
#include "model/view/camera_scripts.h"
#include "model/view/toaster.h"
#include "support/model_fixture.h"

namespace zorvas {
namespace {

using ViewTest = ModelFixture;

TEST_F(ViewTest, TheCamerasFollowTheWindowsShape) {
  World& world = World::Current();
  Node& panel = world.Canvas().AddChild("panel", {0, 40});
  world.Stage().AddChild().Add<Resort3CameraScript>();
  world.Stage().AddChild().Add<LogoCameraScript>().PopupObject[1] = &panel;
  Step();
  const struct {
    Vec2 screen;
    float size;
    CameraType type;
    float panelX;
  } cases[] = {{{1024, 768}, 4.7f, CameraType::Type_4_3, 530},
               {{1440, 960}, 4.3f, CameraType::Type_3_2, 559},
               {{1920, 1080}, 3.8f, CameraType::Default, 559}};
  for (const auto& row : cases) {
    world.SetScreenSize(row.screen);
    EXPECT_EQ(world.camera.orthographicSize, row.size);
    EXPECT_EQ(Constant::CameraRatio, row.type);
    EXPECT_EQ(Constant::CameraSizeChanged, row.type != CameraType::Default);
    EXPECT_EQ(panel.Position(), (Vec2{row.panelX, 40}));
  }
}

TEST_F(ViewTest, ASecondToastReplacesTheTextAndLeavesWithTheFirst) {
  Node& panel = World::Current().Canvas().AddChild("toast");
  Node& body = panel.AddChild().SetScale(0);
  Toaster& toaster = panel.Add<Toaster>();
  toaster.ToastPanel = &panel;
  toaster.Messages = &body.Add<Text>();
  Step();

  toaster.ShowToastMessage("first");
  Wait(3);
  toaster.ShowToastMessage("second");
  // 3.9 seconds after the first toast the panel is still up; at 4.2 it is gone, though the second
  // toast has had just 1.2.
  Wait(0.9f);
  EXPECT_EQ(toaster.Messages->GetText(), "second");
  EXPECT_EQ(body.Scale().x, 1);
  Wait(0.3f);
  EXPECT_EQ(body.Scale().x, 0);
}

TEST(Util, ChangesCase) {
  // UppercaseWords leaves later letters and double spaces alone, while UppercaseFirst lowers the
  // rest.
  EXPECT_EQ(Util::UppercaseWords("aloo  tiKki"), "Aloo  TiKki");
  EXPECT_EQ(Util::UppercaseFirst("dOSA"), "Dosa");
  EXPECT_EQ(Util::UppercaseFirst(""), "");
}

}  // namespace
}  // namespace zorvas

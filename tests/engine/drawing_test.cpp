/*
 * Paints rows of grey squares into an offscreen window and reads the screenshots back, to show
 * that sprites keep their own pixels while the painter's sheets fill up and are reused. The frames
 * share one painter, so their order matters.
 */
#include "engine/drawing/painter.h"
#include "engine/engine_fixture.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/window.h"

namespace zorvas {
namespace {

// Fills every byte with the grey, then makes each fourth one, the alpha, opaque.
Sprite GreySquare(int side, int grey) {
  platform::Bitmap bitmap{side, side, std::vector<std::uint8_t>(4 * side * side, grey)};
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
  return MakeSprite(std::move(bitmap));
}

// Twenty-five of these squares fill the first sheet, and five each further one.
TEST_F(EngineTest, SpritesStayThemselvesWhileTheSheetsOverflowAndAreEmptied) {
  constexpr int kWidth = 320, kCell = 10, kSide = 380;
  platform::Window window({.width = kWidth, .height = 180, .offscreen = true});
  platform::Renderer& renderer = window.GetRenderer();
  Painter painter(renderer);
  world.SetScreenSize(window.Size());

  // The 28 squares need three sheets because the four of the frame before still take up room: 21
  // go into the first, 5 into the second and 2 into the third.
  const struct {
    int squares, firstGrey, drawCalls;
  } frames[] = {{4, 10, 1}, {28, 60, 3}, {1, 200, 1}, {3, 30, 1}};
  for (const auto& [squares, firstGrey, drawCalls] : frames) {
    world.Canvas().DestroyChildren();
    for (int i = 0; i < squares; ++i) {
      Node& node = world.Canvas().AddChild({}, {-620.f + 40 * i, 0}, {40, 40});
      node.Add<Image>(GreySquare(kSide, firstGrey + 5 * i));
    }
    Step();
    // The second pass paints the same sprites again, now that they have their places.
    for (int repeat = 0; repeat < 2; ++repeat) {
      painter.Paint(world);
      ASSERT_TRUE(renderer.SaveScreenshot(content / "shot.png"));
      const platform::Bitmap shot = *platform::DecodeImage(platform::ReadFile(content / "shot.png").bytes);
      for (int x = 0; x < squares * kCell; ++x) {
        ASSERT_EQ(shot.pixels[4 * (90 * kWidth + x)], firstGrey + 5 * (x / kCell)) << squares << " at " << x;
      }
    }
    EXPECT_EQ(renderer.DrawCalls(), drawCalls) << squares;
  }
}

}  // namespace
}  // namespace zorvas

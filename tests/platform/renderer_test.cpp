#include "platform/renderer.h"

#include <gmock/gmock.h>

#include <array>

#include "platform/files.h"
#include "platform/window.h"
#include "support/temp_folder.h"

namespace zorvas::platform {
namespace {

using Rgb = std::array<int, 3>;
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlack{0, 0, 0};
constexpr Rect kLeft{{0, 0}, {320, 360}}, kRight{{320, 0}, {640, 360}};

Bitmap Dot(Rgb colour) {
  Bitmap dot{1, 1, {colour.begin(), colour.end()}};
  dot.pixels.push_back(255);
  return dot;
}

Rgb At(const Bitmap& picture, int x, int y) {
  const std::uint8_t* pixel = &picture.pixels[(y * picture.width + x) * 4];
  return {pixel[0], pixel[1], pixel[2]};
}

class RendererTest : public testing::Test {
 protected:
  RendererTest() { renderer.BeginFrame({0, 0, 0}); }

  void Fill(const Texture& texture, Rect area) {
    const auto corner = [&](Vec2 uv) { return Vertex{area.min + area.Size() * uv, 255, 255, 255, 255, uv}; };
    renderer.DrawQuad(&texture, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
  }

  std::string ShotFile() {
    EXPECT_TRUE(renderer.SaveScreenshot(folder / "shot.png"));
    return ReadFile(folder / "shot.png").bytes;
  }
  Bitmap Shot() { return DecodeImage(ShotFile()).value(); }

  TempFolder folder;
  Window window{{.width = 640, .height = 360, .offscreen = true}};
  Renderer& renderer = window.GetRenderer();
  // Outlives the window, as a cached sprite may.
  static inline std::shared_ptr<Texture> survivor;
};

TEST_F(RendererTest, BatchesUntilTheTextureOrTheClipChanges) {
  const auto red = renderer.CreateTexture(Dot(kRed));
  survivor = renderer.CreateTexture(Dot(kGreen));
  for (int i = 0; i < 100; ++i) Fill(*red, kLeft);
  Fill(*survivor, {{0, 0}, {10, 10}});
  renderer.SetClip(Rect{{0, 300}, {640, 360}});
  Fill(*survivor, kRight);

  const Bitmap shot = Shot();
  EXPECT_EQ(renderer.DrawCalls(), 3);
  EXPECT_EQ(At(shot, 5, 5), kGreen);
  EXPECT_EQ(At(shot, 100, 100), kRed);
  EXPECT_EQ(At(shot, 400, 299), kBlack);
  EXPECT_EQ(At(shot, 400, 300), kGreen);
}

TEST_F(RendererTest, AQuadKeepsItsTextureUntilTheFrameIsOver) {
  auto texture = renderer.CreateTexture(Dot(kRed));
  Fill(*texture, kLeft);
  texture.reset();
  EXPECT_EQ(At(Shot(), 100, 100), kRed);
}

TEST_F(RendererTest, BlurSoftensAndTintsOnlyWhatCameBeforeIt) {
  const auto red = renderer.CreateTexture(Dot(kRed));
  renderer.SetClip(kLeft);
  Fill(*red, kLeft.Union(kRight));
  renderer.SetClip(std::nullopt);
  renderer.Blur(2.5f, {0, 0, 0, 0.5f});
  Fill(*red, {{500, 0}, {640, 360}});

  const Bitmap shot = Shot();
  EXPECT_NEAR(At(shot, 0, 0)[0], 128, 3);
  EXPECT_NEAR(At(shot, 320, 180)[0], 64, 12);
  EXPECT_GT(At(shot, 326, 180)[0], 8);
  EXPECT_EQ(At(shot, 499, 180), kBlack);
  EXPECT_EQ(At(shot, 500, 180), kRed);
}

TEST_F(RendererTest, RefusesPicturesThatAreBrokenOrTooLarge) {
  const std::string png = ShotFile();
  EXPECT_TRUE(DecodeImage(png, 640));
  EXPECT_FALSE(DecodeImage(png, 639));
  for (const std::string& file :
       {png.substr(0, png.size() / 2), png.substr(0, 18), std::string("\xff\xd8\xff"), std::string("qoif"),
        std::string("<html>"), std::string()}) {
    EXPECT_FALSE(DecodeImage(file)) << file.size() << " bytes";
  }
}

TEST(WindowTest, SaysSoWhenThereIsNoDisplay) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  EXPECT_THAT([] { Window window({}); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace zorvas::platform

#include "platform/fonts.h"

#include <gtest/gtest.h>

namespace zorvas::platform {
namespace {

// The box of what is clearly visible, from the start of the baseline.
Rect Ink(const LineImage& image) {
  std::optional<Rect> ink;
  for (int y = 0; y < image.bitmap.height; ++y) {
    for (int x = 0; x < image.bitmap.width; ++x) {
      if (image.bitmap.pixels[(y * image.bitmap.width + x) * 4 + 3] < 128) continue;
      const Vec2 at = Vec2{static_cast<float>(x), static_cast<float>(y)} - image.origin;
      const Rect pixel{at, at + Vec2{1, 1}};
      ink = ink.value_or(pixel).Union(pixel);
    }
  }
  return ink.value();
}

TEST(FontsTest, FallsBackBetweenScriptsAndReportsMissingGlyphs) {
  Fonts fonts;
  for (const char* line : {"", "Größe ¿ñ? œ ç", "Уровень 3", "स्तर 3: Level।"}) {
    EXPECT_TRUE(fonts.Measure(line, 30, "no such font").complete) << line;
  }
  for (const char* line : {"a漢", "cut \xe0\xa4", "\xff"}) {
    EXPECT_FALSE(fonts.Measure(line, 30).complete) << line;
    EXPECT_GT(fonts.Render(line, 30).bitmap.width, 0);
  }
}

TEST(FontsTest, JoinsDevanagariConsonants) {
  Fonts fonts;
  EXPECT_LT(fonts.Measure("क्ष", 60).width, 0.8 * fonts.Measure("कष", 60).width);
}

TEST(FontsTest, LettersStandOnTheBaselineAndOutlinesSurroundThem) {
  Fonts fonts;
  for (const char* line : {"E", "ÉÅ", "Ёж", "Eम"}) {
    const Rect plain = Ink(fonts.Render(line, 60));
    EXPECT_NEAR(plain.max.y, 0, 2) << line;
    EXPECT_EQ(Ink(fonts.Render(line, 60, 5)), Rect::Around(plain.Centre(), plain.Size() + Vec2{10, 10}))
        << line;
  }
}

}  // namespace
}  // namespace zorvas::platform

/*
 * Runs the baker on small projects written into temporary folders and inspects what it puts out.
 * Project holds a source and an output folder; a test writes sources, calls Bake, as often as it
 * likes over the same output, and reads back sprites, atlases, sounds or file lists. Faults
 * surface as a BakeError thrown out of Bake.
 */
#include "bake/baker.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "bake/jobs.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/renderer.h"
#include "support/temp_folder.h"

namespace zorvas::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Svg(const std::string& inside) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg">)" + inside + "</svg>";
}

// Its left half is filled by a shape that also spills far over its edges.
std::string HalfSheet(const std::string& colour) {
  // The rectangle spans x from -99 to 0 and the box x from -10 to 10, so the paint stops exactly
  // in the middle.
  return Svg(R"(<symbol id="half" viewBox="-10 -4 20 8" data-slice="1 2 3 4">)"
             R"(<rect x="-99" y="-99" width="99" height="200" stroke="none" fill=")" +
             colour + R"("/></symbol><symbol id="blank" viewBox="0 0 4 4" data-zoom="2"/>)");
}

struct Project {
  void Write(const std::string& name, const std::string& text) const {
    platform::ReplaceFile(source / name, text);
  }
  void Bake() const { bake::Bake({source.Path(), output.Path()}); }
  std::string Baked(const std::string& name) const { return ReadBytes(output / ("content/" + name)); }
  nlohmann::json Atlas() const { return nlohmann::json::parse(Baked("art/ui/atlas.json")); }

  platform::Bitmap Picture(const std::string& sprite) const {
    return platform::DecodeImage(Baked("art/" + sprite + ".qoi")).value();
  }

  // Counted from inside the border.
  std::vector<int> Texel(const std::string& sprite, int x, int y) const {
    // Kept in a variable because the iterators below point into its pixels.
    const platform::Bitmap picture = Picture(sprite);
    // The one-texel border shifts both coordinates by 1, so -1 reaches the border itself. In a
    // picture 32 wide, (15, 5) starts at byte (6 * 32 + 16) * 4 = 832.
    const auto first = picture.pixels.begin() + ((y + 1) * picture.width + x + 1) * 4;
    return {first, first + 4};
  }

  TempFolder source, output;
};

TEST(BakerTest, SpritesAreCutToTheirBoxAndHaveNoDarkFringes) {
  const Project project;
  project.Write("art/ui/a.svg", HalfSheet("#ff8000"));
  project.Bake();

  const nlohmann::json sprites = project.Atlas()["sprites"];
  EXPECT_EQ(sprites["ui/a/half"]["box"], nlohmann::json({-10, -4, 20, 8}));
  EXPECT_EQ(sprites["ui/a/half"]["slice"], nlohmann::json({1, 2, 3, 4}));
  // Sprites bake at 1.5 texels per unit, so 20 units give 30; the zoom of 2 turns the blank's 4
  // units into 12. The 2 is the border on both sides.
  EXPECT_EQ(project.Picture("ui/a/half").width, 30 + 2);
  EXPECT_EQ(project.Picture("ui/a/blank").width, 12 + 2);
  // The paint ends 10 units in, at texel 15. Texel 14 is the last opaque one, and 15 is
  // transparent but keeps the orange, so that filtering across the edge blends in no black. The
  // border repeats the colour beside it.
  EXPECT_THAT(project.Texel("ui/a/half", -1, -1), ElementsAre(255, 128, 0, 255));
  EXPECT_THAT(project.Texel("ui/a/half", 14, 5), ElementsAre(255, 128, 0, 255));
  EXPECT_THAT(project.Texel("ui/a/half", 15, 5), ElementsAre(255, 128, 0, 0));
  EXPECT_THAT(project.Texel("ui/a/blank", 5, 5), ElementsAre(0, 0, 0, 0));
}

TEST(BakerTest, FollowsChangedAndRemovedSourcesAndKeepsPackagesApart) {
  const Project project;
  project.Write("art/defs.svg",
                Svg(R"(<linearGradient id="paint"><stop stop-color="red"/></linearGradient>)"));
  project.Write("art/ui/a.svg", HalfSheet("url(#paint)"));
  project.Write("art/cafe/b.svg", HalfSheet("red"));
  project.Write("tables/canteen/levels.json", "[]");
  project.Write("tables/old.json", "[]");
  project.Bake();

  // Only the shared gradient changes, while a.svg, which uses it, stays as it was. The second bake
  // must still redraw that sprite.
  project.Write("art/defs.svg",
                Svg(R"(<linearGradient id="paint"><stop stop-color="blue"/></linearGradient>)"));
  platform::DeleteFile(project.source / "tables/old.json");
  project.Bake();

  EXPECT_THAT(project.Texel("ui/a/half", 0, 0), ElementsAre(0, 0, 255, 255));
  // The deleted table is gone from the output, and the shared definitions yield no picture of
  // their own.
  EXPECT_THAT(platform::ListFiles(project.output / "content"),
              ElementsAre("art/ui/a/blank.qoi", "art/ui/a/half.qoi", "art/ui/atlas.json"));
  EXPECT_THAT(platform::ListFiles(project.output / "packages-src"),
              ElementsAre("cafe/art/cafe/atlas.json", "cafe/art/cafe/b/blank.qoi", "cafe/art/cafe/b/half.qoi",
                          "canteen/tables/canteen/levels.json"));
}

TEST(BakerTest, ALoopIsExactlyAsLongAsItsRecipeSays) {
  const Project project;
  project.Write("audio/a.json",
                R"({"hum": {"level": -20, "loop": 0.5, "layers": [{"sox": "synth 0.8 sine 440"}]}})");
  // The recipe synthesises 0.8 seconds, more than the loop of 0.5 needs, so the surplus must not
  // lengthen the clip.
  project.Bake();
  EXPECT_EQ(platform::AudioClip::FromFile(project.Baked("audio/hum.ogg"))->Length(), 0.5f);
}

TEST(BakerTest, AFaultNamesItsFileAndWhatIsWrong) {
  const auto sound = [](const std::string& layer) {
    return R"({"ding": {"level": -20, "layers": [)" + layer + "]}}";
  };
  const struct {
    std::string file, text, mention;
  } cases[] = {
      {"art/ui/bad.svg", "<svg>\n<g>\n</svg>", "bad.svg:3"},
      {"art/ui/bad.svg", Svg(R"(<symbol id="flat" viewBox="0 0 5 0"/>)"), "flat"},
      {"art/ui/bad.svg", Svg(R"(<symbol id="x" viewBox="0 0 5 5"/><symbol id="x" viewBox="0 0 5 5"/>)"),
       "twice"},
      {"animation/ui/bad.json", R"({"r": {"parts": [{"sprite": "ui/a/absent"}]}})", "ui/a/absent"},
      {"animation/ui/bad.json", R"({"r": {"parts": [{"when": "Mood=1"}]}})", "Mood"},
      {"animation/canteen/bad.json", R"({"r": {"parts": [{"sprite": "cafe/b/half"}]}})", "cafe/b/half"},
      {"audio/bad.json", sound(R"({"sox": "synth 1 kazoo"})"), "ding"},
      {"audio/bad.json", sound(R"({"sox": "trim 0 1"})"), "silent"},
      {"audio/bad.json", sound(R"({"tune": "short-bar.abc"})"), "short-bar.abc"},
      {"audio/bad.json", R"({"ding": {"level": -20}})", "layers"},
  };
  const Project project;
  project.Write("art/ui/a.svg", HalfSheet("red"));
  project.Write("art/cafe/b.svg", HalfSheet("red"));
  project.Write("audio/short-bar.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n");
  for (const auto& [file, text, mention] : cases) {
    project.Write(file, text);
    EXPECT_THAT([&] { project.Bake(); },
                testing::ThrowsMessage<BakeError>(AllOf(HasSubstr(file), HasSubstr(mention))));
    // Otherwise this fault would still be there to stop the bakes of the later cases.
    platform::DeleteFile(project.source / file);
  }
  // Shows that the shared sources were not at fault: the short bar does no harm while no recipe
  // plays it.
  EXPECT_NO_THROW(project.Bake());
}

}  // namespace
}  // namespace zorvas::bake

#include <map>
#include <string>

#include "journeys/journey.h"
#include "platform/files.h"
#include "platform/zip.h"

namespace zorvas {
namespace {

class DeepKitchen : public Journey {
 protected:
  // Puts `text` into one file of the installed kitchen's pictures and rigs, just after `anchor`.
  void Insert(const std::string& file, const std::string& anchor, const std::string& text) {
    const std::string package = DataFile("AssetBundles/KoviCafe/resort2asset");
    const auto archive = platform::ZipArchive::Open(package);
    ASSERT_TRUE(archive);
    std::map<std::string, std::string> entries;
    for (const std::string& name : archive->Names()) entries[name] = archive->Read(name).value();
    std::string& bytes = entries.at(file);
    const std::size_t at = bytes.find(anchor);
    ASSERT_NE(at, bytes.npos) << file;
    bytes.insert(at + anchor.size(), text);
    ASSERT_TRUE(platform::WriteZip(package, entries));
  }

  void ExpectRefusedWith(const std::string& file, const std::string& anchor, const std::string& text);
};

// Downloads the first cafe's kitchen, puts `text` into one of its files, and opens the kitchen in a new
// start: the kitchen is refused as any faulty one is, back on the map with the supply, and the game goes on.
void DeepKitchen::ExpectRefusedWith(const std::string& file, const std::string& anchor,
                                    const std::string& text) {
  SavePlayer({.xpLevel = 20, .supplies = 3});
  Patch("settings.json", {{"IsPurchasedArea1", "True"}});
  Start();
  ReachMap();
  Do("tap Area1; wait 0.5; tap DownloadYes; until LEVEL_SCREEN; wait 0.5");
  Quit();
  Insert(file, anchor, text);

  Start();
  ReachMap();
  Do("tap Area1; wait 0.5; tap Level1; wait 0.5; tap StartButton; until MAP_SCREEN; wait 2");
  EXPECT_EQ(State()["supplies"], 3);
  EXPECT_TRUE(Shows("Server under maintenance"));
  Do("back; wait 0.5; tap Area1; wait 0.5");
  EXPECT_TRUE(CanTap("DownloadYes"));
  Quit();
}

// A quote in a comment hides from a count that skips strings the depth that follows it.
const std::string kHiddenDepth = "/* \" */" + std::string(200'000, '[') + std::string(200'000, ']');

TEST_F(DeepKitchen, AnAtlasThatHidesItsDepthIsRefused) {
  ExpectRefusedWith("art/canteen/atlas.json", R"("sprites":{)",
                    R"("canteen/deep":{"box":)" + kHiddenDepth + "},");
}

TEST_F(DeepKitchen, ARigThatHidesItsDepthIsRefused) {
  ExpectRefusedWith("animation/canteen/machines.json", R"("parts": [)", kHiddenDepth + ",");
}

}  // namespace
}  // namespace zorvas

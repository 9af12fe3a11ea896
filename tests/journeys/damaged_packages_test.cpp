/*
 * Offers the game a row of packages with one fault each, and then a good one, all in a single run.
 * The faulty ones are built in memory from the good one, served by a fake server and asked for
 * from the map. After each of them the game must show its message, keep the coins and leave
 * neither the download nor its folder behind, so that the good package can still be put on sale at
 * the end.
 */
#include "journeys/journey.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "services/fake_server.h"
#include "support/zip_bytes.h"

namespace zorvas {
namespace {

class DamagedPackages : public Journey {
 protected:
  // The game's servers for packages are `server`.
  std::vector<std::string> PackagesAt(const std::string& address) const {
    const std::string config = DataFile("../packages.json");
    EXPECT_TRUE(
        platform::ReplaceFile(config, Json{{"servers", {{"content", address}, {"web", address}}}}.dump()));
    return {"--config", config};
  }
};

// Damage to the kitchen's tables, which only reading them as the kitchen does finds.
TEST_F(DamagedPackages, AreRefusedBeforeTheAreaIsOfferedAndTheNextGoodOneIsSold) {
  const std::string good = platform::ReadFile(ZORVAS_BUILD_DIR "/www/packages/KoviCafe_Oct19").bytes;
  // A package is a zip that holds further zips, so both layers are opened and then packed again
  // from the inside out. Empty `bytes` leaves the file out; it does not store an empty one.
  const auto inScene = [&](const std::string& file, const std::string& bytes) {
    Entries package = Unzip(good);
    Entries scene = Unzip(package["resort2scene"]);
    if (bytes.empty()) {
      scene.erase("tables/canteen/" + file);
    } else {
      scene["tables/canteen/" + file] = bytes;
    }
    package["resort2scene"] = Zip(scene);
    return Zip(package);
  };
  const auto withoutRig = [&](const std::string& file, const std::string& rig) {
    Entries package = Unzip(good);
    Entries asset = Unzip(package["resort2asset"]);
    Json rigs = Json::parse(asset["animation/canteen/" + file]);
    // Without this check a renamed rig would leave the package whole, and the test would wait for
    // a refusal that has no cause.
    EXPECT_EQ(rigs.erase(rig), 1u) << rig;
    asset["animation/canteen/" + file] = rigs.dump();
    package["resort2asset"] = Zip(asset);
    return Zip(package);
  };
  const std::string placements = Unzip(Unzip(good)["resort2scene"])["tables/canteen/placements.json"];
  const auto placementsWith = [&](const std::string& from, const std::string& to) {
    std::string changed = placements;
    // Only the first match changes, so the damage to the ids puts NO_SUCH_ in front of a single
    // one.
    const std::size_t at = changed.find(from);
    EXPECT_NE(at, changed.npos) << from;
    return inScene("placements.json", changed.replace(at, from.size(), to));
  };
  const std::pair<const char*, std::string> damages[] = {
      {"placements missing", inScene("placements.json", "")},
      {"placements not JSON", inScene("placements.json", "{\"backdrop\": ")},
      {"placements without a backdrop", placementsWith("\"backdrop\"", "\"backdrip\"")},
      {"a machine of no known kind", placementsWith("\"id\": \"", "\"id\": \"NO_SUCH_")},
      {"lessons not a table", inScene("lessons.json", "[]")},
      {"recipes of a missing rig", inScene("recipes.json", R"({"pages": [{"dish": "x", "steps": []}]})")},
      {"the upgrade screen's food missing", withoutRig("dishes.json", "food")},
  };
  FakeServer server;
  constexpr int kCoins = 15000;
  StartOnMap({.xpLevel = 20, .coins = kCoins}, PackagesAt(server.Address()));
  for (const auto& [name, damaged] : damages) {
    SCOPED_TRACE(name);
    server.On("KoviCafe_Oct19", {damaged});
    Do("tap Area1; wait 0.5; tap DownloadYes");
    // At most 60 waits of half a second, 30 seconds in all; running out of them is reported by the
    // check below.
    for (int wait = 0; wait < 60 && !Shows("Server under maintenance"); ++wait) Do("wait 0.5");
    EXPECT_TRUE(Shows("Server under maintenance"));
    EXPECT_EQ(server.Take("KoviCafe_Oct19").size(), 2u);
    EXPECT_FALSE(CanTap("PurchaseButton"));
    EXPECT_EQ(State()["coins"], kCoins);
    EXPECT_FALSE(platform::PathExists(DataFile("AssetBundles/ZipFiles/KoviCafe_Oct19")));
    EXPECT_FALSE(platform::PathExists(DataFile("AssetBundles/KoviCafe")));
    Do("back; wait 0.5");
  }
  server.On("KoviCafe_Oct19", {good});
  Do("tap Area1; wait 0.5; tap DownloadYes");
  WaitFor("PurchaseButton", 60);
}

}  // namespace
}  // namespace zorvas

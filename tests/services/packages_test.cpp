/*
 * Runs LoadAssetBundle through whole downloads of cafe packages and checks the notice given, the
 * requests made and the files left on disk. The Packages tests serve zips from a FakeServer:
 * BuiltEntries takes a built package apart, Package or a test's own edit changes it, and Download
 * runs one attempt to its end and returns what the listeners heard. Visits, settings and installed
 * files outlast a Download, so loops clear them or build on them between passes. The BuiltPackages
 * tests turn to the embedded server and go on to load and unload kitchens.
 */
#include <filesystem>

#include "engine/content/content.h"
#include "model/tables/table.h"
#include "model/tarvo_constant.h"
#include "model/text/string_constant.h"
#include "platform/zip.h"
#include "services/packages/cafe_package.h"
#include "services/packages/load_asset_bundle.h"
#include "services/packages/package_store.h"
#include "services/services_fixture.h"
#include "standin/server/embedded_server.h"
#include "support/zip_bytes.h"

namespace zorvas {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Answer = FakeServer::Answer;

// Both paths end in KoviCafe_Oct19, so a test that names only that ending sets or counts the
// visits to the two servers together.
constexpr char kFirstServer[] = "/AssetBundles/DorvanaZorvas/KoviCafe_Oct19";
constexpr char kFallbackServer[] = "/web/DorvanaZorvas/KoviCafe_Oct19";

// The canteen's parts as the build made them, with `extra` entries in place or beside them.
Entries BuiltEntries(const Entries& extra = {}) {
  // Unzipped anew at each call, so a test may damage the entries it gets without spoiling those of
  // the next.
  Entries entries = Unzip(platform::ReadFile(EmbeddedServer::PackageFile(kCafePackages[0])).bytes);
  for (const auto& [name, bytes] : extra) entries[name] = bytes;
  return entries;
}

// The version is written after the extras and so wins over a Version.json among them; version 2
// gives {"Version": 2}.
std::string Package(int version, const Entries& extra = {}) {
  Entries entries = BuiltEntries(extra);
  entries["Version.json"] = R"({"Version": )" + std::to_string(version) + "}";
  return Zip(entries);
}

class Packages : public ServicesFixture {
 protected:
  static LoadAssetBundle& Bundles() { return LoadAssetBundle::Instance(); }

  void SetUp() override {
    // Announces version 2 for the first cafe, which is why Package(2) is accepted below and
    // Package(1) is refused. It has to come before Start, whose start-up calls fetch it.
    Welcome(R"({"ASSET_BUNDLE_VERSION":[2]})");
    Start();
    // Has to follow Start, because OnLaunch sets every server address to address_ itself. With
    // web/ added, the fallback request gets a path of its own and can be told from the first.
    Config().SetText("/servers/web", address_ + "web/");
  }

  // The notice that the player gets, or "area N" when the map is told to open that area.
  std::string Download(int cafe = 0) {
    Object listener;
    std::string outcome;
    // Both listeners append, so a download that reported twice, or reported success and failure,
    // would give a joined text that matches no expectation.
    Bundles().downloaded.Connect(listener, [&](int area) { outcome += "area " + std::to_string(area); });
    Bundles().downloadFailed.Connect(listener, [&](const std::string& notice) { outcome += notice; });
    Bundles().DownloadAsssetBundleZip(cafe);
    // The flag is up as soon as the call returns, before any reply has been handled, and has to be
    // down again once the requests have settled.
    EXPECT_TRUE(Bundles().DownLoadingAssetBundle);
    Settle();
    EXPECT_FALSE(Bundles().DownLoadingAssetBundle);
    return outcome;
  }

  // Everything in the data folder but the kept zip and the game's own files.
  std::vector<std::string> Unpacked() const {
    // A path with "evil" in it is kept wherever it lies, so that an entry which climbed out of the
    // package folder shows up. An entry named ../../evil, unpacked in a folder under AssetBundles,
    // would land in the data folder itself.
    std::vector<std::string> files = platform::ListFiles(folder_.Path());
    std::erase_if(files, [](const std::string& file) {
      return file.find("evil") == file.npos &&
             (!file.starts_with("AssetBundles/") || file.ends_with("_Oct19"));
    });
    return files;
  }
};

TEST_F(Packages, AGoodDownloadIsInstalledUntilItGoesStale) {
  server_.On(kFirstServer, {Package(2)});
  EXPECT_EQ(Download(), "area 1");
  // The first server's package was good, so the fallback must not have been asked.
  EXPECT_THAT(server_.Take(kFallbackServer), IsEmpty());
  EXPECT_EQ(Bundles().ProgressValue(), 100);
  EXPECT_EQ(Settings().GetString("CafeLocalAssetBundleVersion0"), "2");
  EXPECT_EQ(Settings().GetString("CafeDefaultLocalAssetBundleVersion0"), "5");
  // The three files are Version.json, resort2scene and resort2asset.
  EXPECT_EQ(Settings().GetString("CafeFileCount0"), "3");
  EXPECT_THAT(LogText(), HasSubstr("Event Download Cafe"));

  // A new start shows that the package is still known from what was kept on disk, not from the
  // memory of the download.
  Start();
  EXPECT_TRUE(Bundles().IsAssetBundleAvailable(0));
  EXPECT_FALSE(Bundles().IsAssetBundleAvailable(1));
  // Even an empty stray file makes the package unavailable: the folder now holds four files
  // against the stored count of 3.
  platform::ReplaceFile(folder_ / "AssetBundles/KoviCafe/extra", "");
  EXPECT_FALSE(Bundles().IsAssetBundleAvailable(0));
  // The stray file goes first, so that the next refusal can only come from the version, 3 on the
  // server against 2 installed.
  platform::DeleteFile(folder_ / "AssetBundles/KoviCafe/extra");
  TarvoConstant::CafeServerAssetBundleVersion[0] = 3;
  EXPECT_FALSE(Bundles().IsAssetBundleAvailable(0));
}

TEST_F(Packages, ABadDownloadTriesTheFallbackOnceAndLeavesNothing) {
  const std::string good = Package(2);
  const std::string& unreachable = StringConstant::Check_NetWork;
  const std::string& unusable = StringConstant::Server_Under_maintanance;
  // Each row is the answer of both servers and the notice expected. An error status or a cut
  // transfer counts as unreachable; a reply that arrives whole but holds a truncated zip, an old
  // version, no version or a path outside the folder counts as unusable.
  const std::pair<Answer, std::string> failures[] = {
      {{.body = good, .status = 503}, unreachable},
      {{.body = good, .fault = FakeServer::Fault::kCutOff}, unreachable},
      {{good.substr(0, good.size() / 2)}, unusable},
      {{Package(1)}, unusable},
      {{Zip({{"resort2scene", "no version"}})}, unusable},
      {{Package(2, {{"../../evil", "x"}})}, unusable},
      {{Package(2, {{folder_ / "evil", "x"}})}, unusable},
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(&failure - failures);
    server_.On(kFirstServer, failure.first);
    server_.On(kFallbackServer, failure.first);
    EXPECT_EQ(Download(), failure.second);
    // One visit to each server: the fallback is tried, and neither is tried again.
    EXPECT_EQ(server_.Take("KoviCafe_Oct19").size(), 2u);
    EXPECT_THAT(Unpacked(), IsEmpty());
    EXPECT_FALSE(Bundles().IsAssetBundleAvailable(0));

    // Only the fallback is mended here, so success shows that a failing first server alone does
    // not stop an install, and that the failure before it left nothing in the way.
    server_.On(kFallbackServer, {good});
    EXPECT_EQ(Download(), "area 1");
    server_.Take("");
    // The next row expects an empty folder and exactly two visits, so this install and its visits
    // must not carry over.
    package_store::Uninstall(0);
  }
}

TEST_F(Packages, AFullDiskAtAnyFileKeepsWhatWasInstalled) {
  // The file "old" is only in this first package. The later one lacks it, so finding it afterwards
  // proves that the first install is still in place.
  server_.On("KoviCafe_Oct19", {Package(2, {{"old", ""}})});
  Download();
  server_.On("KoviCafe_Oct19", {Package(2)});
  // The write fails in turn at the downloaded zip, at the first of the unpacked files named here
  // and at a later part, so a half-written package is covered as well as one never unpacked.
  for (const char* file : {"KoviCafe_Oct19", "Version.json", "resort2scene"}) {
    const platform::WriteFault full(
        [&](platform::WriteStep, const std::string& path) { return path.ends_with(file); });
    EXPECT_EQ(Download(), StringConstant::Server_Under_maintanance);
    EXPECT_THAT(Unpacked(),
                ElementsAre("AssetBundles/KoviCafe/Version.json", "AssetBundles/KoviCafe/old",
                            "AssetBundles/KoviCafe/resort2asset", "AssetBundles/KoviCafe/resort2scene"));
  }
}

// Damage inside a package whose Version.json is right: each is refused as a truncated download is.
TEST_F(Packages, APackageThatWouldNotOpenIsRefusedAndItsZipRemoved) {
  // Damages a file inside a part and zips the part again, so the part still opens as a zip and
  // only its content is wrong.
  const auto inPart = [](const char* part, std::function<void(Entries&)> damage) {
    // Captures by copy, since the returned function runs long after this call has ended.
    return [=](Entries& entries) {
      Entries files = Unzip(entries[part]);
      damage(files);
      entries[part] = Zip(files);
    };
  };
  // The asset part must hold at least one .qoi file, because callers use the result without
  // comparing it with the end.
  const auto firstPicture = [](Entries& files) {
    return std::ranges::find_if(files, [](const auto& file) { return file.first.ends_with(".qoi"); });
  };
  // Each damage edits the package's outer entries; those wrapped in inPart get the entries of the
  // zip within.
  const std::pair<const char*, std::function<void(Entries&)>> damages[] = {
      {"scene part not a zip", [](Entries& e) { e["resort2scene"] = "not a zip"; }},
      {"scene part missing", [](Entries& e) { e.erase("resort2scene"); }},
      {"parts swapped", [](Entries& e) { std::swap(e["resort2scene"], e["resort2asset"]); }},
      {"asset part cut short", [](Entries& e) { e["resort2asset"].resize(e["resort2asset"].size() / 2); }},
      {"asset part's bytes spoilt",
       [](Entries& e) { e["resort2asset"][e["resort2asset"].size() / 3] ^= 0x55; }},
      {"atlas not JSON",
       inPart("resort2asset", [](Entries& f) { f["art/canteen/atlas.json"] = "{\"sprites\":"; })},
      {"atlas missing", inPart("resort2asset", [](Entries& f) { f.erase("art/canteen/atlas.json"); })},
      {"picture broken", inPart("resort2asset", [&](Entries& f) { firstPicture(f)->second = "qoif junk"; })},
      {"picture missing", inPart("resort2asset", [&](Entries& f) { f.erase(firstPicture(f)); })},
      {"rig file not JSON",
       inPart("resort2asset", [](Entries& f) { f["animation/canteen/room.json"] = "[1, 2"; })},
      {"rig of a missing sprite", inPart("resort2asset",
                                         [](Entries& f) {
                                           f["animation/canteen/more.json"] =
                                               R"({"x": {"parts": [{"sprite": "canteen/none"}]}})";
                                         })},
  };
  // A good version 2 is installed first, so that each refusal can be compared with what it should
  // have left alone.
  server_.On("KoviCafe_Oct19", {Package(2)});
  ASSERT_EQ(Download(), "area 1");
  server_.Take("");
  const std::vector<std::string> installed = Unpacked();
  const std::string installedAsset = platform::ReadFile(package_store::assetPath(0)).bytes;
  int version = 2;
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // The announced version rises in each pass, to 3 in the first, so the package installed before
    // it is stale and a newer one is due.
    TarvoConstant::CafeServerAssetBundleVersion[0] = ++version;
    // Version.json agrees with the announced version, which leaves the damage as the only ground
    // for refusal.
    Entries damaged = BuiltEntries({{"Version.json", R"({"Version": )" + std::to_string(version) + "}"}});
    damage(damaged);
    server_.On("KoviCafe_Oct19", {Zip(damaged)});
    EXPECT_EQ(Download(), StringConstant::Server_Under_maintanance);
    EXPECT_EQ(server_.Take("KoviCafe_Oct19").size(), 2u);
    EXPECT_FALSE(platform::PathExists(folder_ / "AssetBundles/ZipFiles/KoviCafe_Oct19"));
    EXPECT_EQ(Unpacked(), installed);
    // The list of names would look the same if a damaged asset part had replaced the good one, so
    // the bytes are compared too.
    EXPECT_EQ(platform::ReadFile(package_store::assetPath(0)).bytes, installedAsset);

    // The whole package of the same version installs after the refusal, and gives the next pass an
    // installed package to protect.
    server_.On("KoviCafe_Oct19", {Package(version)});
    EXPECT_EQ(Download(), "area 1");
    server_.Take("");
  }
}

// A link where the game unpacks, replaces or deletes is set aside; what it points at is never touched.
TEST_F(Packages, LinksInThePackagesFoldersAreSetAsideAndNeverFollowed) {
  const TempFolder elsewhere;
  // Each file holds its own path as its text, so a changed or swapped file is noticed without a
  // second table. The names stand in the order in which ListFiles returns them, because the lists
  // are compared whole.
  const std::vector<std::string> precious = {"KoviCafe.new/precious", "KoviCafe/Version.json",
                                             "KoviCafe/precious", "ZipFiles/KoviCafe_Oct19", "precious"};
  for (const std::string& file : precious) platform::ReplaceFile(elsewhere / file, file);
  // The targets hold files with the names the game itself uses, such as KoviCafe/Version.json, so
  // following a link would overwrite or delete something that the test looks for.
  const std::pair<const char*, std::string> links[] = {
      {"AssetBundles", elsewhere.Path()},
      {"AssetBundles/KoviCafe", elsewhere / "KoviCafe"},
      {"AssetBundles/KoviCafe.new", elsewhere / "KoviCafe.new"},
      {"AssetBundles/ZipFiles", elsewhere / "ZipFiles"},
      {"AssetBundles/ZipFiles/KoviCafe_Oct19", elsewhere / "precious"},
  };
  server_.On("KoviCafe_Oct19", {Package(2)});
  for (const auto& [link, target] : links) {
    SCOPED_TRACE(link);
    // The link's parent must exist before the link can be made, and SetDefault at the end of each
    // pass removes AssetBundles.
    platform::CreateFolders(std::filesystem::path(folder_ / link).parent_path());
    std::filesystem::create_symlink(target, folder_ / link);
    EXPECT_EQ(Download(), "area 1");
    EXPECT_TRUE(platform::PathExists(folder_ / link + ".damaged"));
    EXPECT_TRUE(platform::FileExists(package_store::scenePath(0)));
    package_store::Uninstall(0);
    EXPECT_EQ(Download(), "area 1");
    // This link lies inside the installed package, where only deletion meets it: SetDefault must
    // remove the link and leave its target.
    std::filesystem::create_symlink(target, folder_ / "AssetBundles/KoviCafe/resort2scene.link");
    Bundles().SetDefault();
    EXPECT_FALSE(platform::PathExists(folder_ / "AssetBundles"));
    EXPECT_EQ(platform::ListFiles(elsewhere.Path()), precious);
    for (const std::string& file : precious) EXPECT_EQ(platform::ReadFile(elsewhere / file).bytes, file);
    // Clears the links set aside, so that the next pass finds only its own.
    for (const auto& [other, unused] : links) platform::DeleteFile(folder_ / other + ".damaged");
  }
}

// The packages that the build made, from the embedded server, and scenes that only read their placements.
class BuiltPackages : public Packages {
 protected:
  // Replaces Packages::SetUp without calling it: the embedded server answers in place of the
  // FakeServer, so no Welcome and no web/ address are needed.
  void SetUp() override {
    address_ = "";
    Start();
    // Area 1's map does nothing here; its name "1" is what a failed kitchen load is expected to
    // return to.
    World::Current().RegisterScene(1, [](World&) {});
    for (const CafePackage& package : kCafePackages) {
      World::Current().RegisterScene(package.kitchen, [package](World& world) {
        // The placements come from the scene part and the rig they name from the asset part, so
        // entering the scene needs both. For the canteen the table is canteen/placements.
        const Table placements = Table::Load(std::string(package.kitchen) + "/placements");
        world.GetContent().GetRig(placements.Get<std::string>("backdrop"));
      });
    }
  }
};

TEST_F(BuiltPackages, EachKitchenComesFromItsPackageAndFromNowhereElse) {
  for (const int cafe : {0, 1}) {
    const std::string kitchen = kCafePackages[cafe].kitchen;
    const auto filesInReach = [&] {
      return std::ranges::count_if(Content::Current().List(""), [&](const std::string& path) {
        return path.find("/" + kitchen + "/") != path.npos;
      });
    };
    EXPECT_EQ(filesInReach(), 0);
    // Downloads count cafes from 0 and areas from 1, so cafe 0 is reported as "area 1" and loaded
    // as 1 below.
    ASSERT_EQ(Download(cafe), "area " + std::to_string(cafe + 1));
    Bundles().LoadGamePLay(cafe + 1);
    Wait(1);
    EXPECT_EQ(World::Current().SceneName(), kitchen);
    EXPECT_GT(filesInReach(), 0);
    // The files must be out of reach only after both the scene and the asset part are unloaded.
    Bundles().UnLoadResortScene();
    Bundles().UnLoadAsset();
    EXPECT_EQ(filesInReach(), 0);
  }
}

TEST_F(BuiltPackages, SpritesComeOnlyOnceTheirAtlasIsLoaded) {
  ASSERT_TRUE(InstallBuiltPackage(1));
  int told = 0;
  Bundles().areaImagesLoaded.Connect([&] { ++told; });
  // A callback that never runs and one that brings a null sprite both count as not having it.
  const auto has = [](const std::string& name) {
    Sprite found;
    Bundles().LoadSprite(name, [&](Sprite sprite) { found = sprite; });
    return found != nullptr;
  };
  Bundles().LoadSpritesFromBundle("Ingamebg3");
  Bundles().loadResortAsset(0);
  Wait(1);
  // The content already lists the sprite by name, yet LoadSprite must not hand it out before its
  // atlas has been asked for.
  const std::string name = Content::Current().SpritesStartingWith("canteen/").begin()->first;
  EXPECT_FALSE(told || has(name));

  Bundles().LoadSpritesFromBundle("New-Restaurant-Objects");
  Wait(1);
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(has(name));
  // Even with the atlas loaded, an unknown name gives no sprite.
  EXPECT_FALSE(has("canteen/no/such-sprite"));
}

TEST_F(BuiltPackages, AKitchenThatCannotLoadReturnsToTheMapWithTheSupply) {
  // These files are spoilt after the install, past the checks made on a download. The last is a
  // proper zip whose placements lack "backdrop", so it fails only when the scene reads them.
  const std::pair<std::string, std::string> damages[] = {
      {package_store::scenePath(0), "not a package"},
      {package_store::assetPath(0), "not a package"},
      {package_store::scenePath(0), Zip({{"tables/canteen/placements.json", "{}"}})},
  };
  const double supplies = Progress().ENERGY();
  for (const auto& [file, bytes] : damages) {
    // Installed again in each pass, since a failed load leaves the package unavailable.
    ASSERT_TRUE(InstallBuiltPackage(1));
    platform::ReplaceFile(file, bytes);
    // Takes the supply as paid before the load; suppliesPaid tells the loader how much to give
    // back, so the total must match the one read before the loop.
    Progress().SubEnergy(1);
    Bundles().LoadGamePLay(1, /*suppliesPaid=*/1);
    Wait(1);
    EXPECT_EQ(World::Current().SceneName(), "1");
    EXPECT_EQ(Progress().ENERGY(), supplies);
    EXPECT_TRUE(Bundles().TakeNotice());
    // Taking the notice clears it, so the player is told once.
    EXPECT_FALSE(Bundles().TakeNotice());
    EXPECT_FALSE(Bundles().IsAssetBundleAvailable(0));
  }
}

}  // namespace
}  // namespace zorvas

/*
 * Carries a cafe's package from the servers to a mounted content source. A download is handed to
 * package_store for checking and installing, and signals report the outcome. Loading uses two
 * slots, one for the scene part and one for the asset part, each holding one cafe at a time;
 * StartLoading() fills a slot through a routine that reads over several frames, and callers wait
 * until that routine stops and then test `loaded`. A kitchen that cannot be opened ends in
 * AbandonLevel(), which uninstalls the cafe and returns to the map.
 */
#include "services/packages/load_asset_bundle.h"

#include <utility>

#include "engine/content/content.h"
#include "engine/world.h"
#include "model/constant.h"
#include "model/progress/game_data.h"
#include "model/text/string_constant.h"
#include "platform/host.h"
#include "platform/zip.h"
#include "services/analytics/custom_analytics.h"
#include "services/packages/cafe_package.h"
#include "services/packages/package_files.h"
#include "services/packages/package_store.h"

namespace zorvas {
namespace {

constexpr int kMapScene = 1;
constexpr int kBuiltInKitchenScene = 2;
constexpr std::size_t kMaxDownloadBytes = 128 << 20;
// Under this, a trickle would hold the map for ever.
constexpr int kStallSeconds = 30;
constexpr int kStallBytesPerSecond = 1024;
// 524288 bytes. An entry is never split, so a frame can read more than this when its last entry is
// large.
constexpr std::size_t kBytesReadPerFrame = 512 << 10;

bool IsCafe(int index) { return index >= 0 && index < std::ssize(kCafePackages); }

}  // namespace

void LoadAssetBundle::OnCreate() {
  // The slot's cafe is -1 when no scene package was requested, which IsCafe() refuses, so the
  // error is thrown. A downloaded kitchen's failure is handled by uninstalling it instead.
  World::Current().sceneFailed.Connect(*this, [this](const std::string& scene) {
    const int index = resortScenebundle.cafe;
    // A built-in scene has no second copy to fall back on.
    if (!IsCafe(index) || scene != kCafePackages[index].kitchen)
      throw ContentError("cannot build the scene " + scene);
    AbandonLevel(index);
  });
}

bool LoadAssetBundle::IsAssetBundleAvailable(int index) const { return package_store::IsCurrent(index); }

void LoadAssetBundle::DownloadAsssetBundleZip(int index) {
  // The flag admits one download at a time, and a bad index is refused before it reaches the
  // package table.
  if (IsCafe(index) && !DownLoadingAssetBundle) DownloadAsssetBundleFromServer(index);
}

Routine LoadAssetBundle::DownloadAsssetBundleFromServer(int index) {
  const std::string Server1Path =
      Config().Text("/servers/content") + kContentServerPackages + kCafePackages[index].fileName;
  const std::string Server2Path =
      Config().Text("/servers/web") + kWebServerPackages + kCafePackages[index].fileName;

  DownLoadingAssetBundle = true;
  bool received = false;
  for (const std::string* url : {&Server1Path, &Server2Path}) {
    const platform::HttpHandle www = Http().Send({.url = *url,
                                                  .redirects = platform::Redirects::kAnywhere,
                                                  .stallSeconds = kStallSeconds,
                                                  .stallBytesPerSecond = kStallBytesPerSecond,
                                                  .maxReplyBytes = kMaxDownloadBytes});
    // Progress starts again from 0 for the second server.
    for (progressValue = 0; !www->done; progressValue = www->progress * 100) co_await NextFrame{};
    received = www->ReplyArrivedWith2xx();
    if (!received) Log("Cannot download {}: {}", *url, www->ErrorText());
    // A package that arrives but cannot be installed also leads on to the next server.
    if (received && SaveDownloadedAsset(www->body, index)) co_return;
  }
  DownLoadingAssetBundle = false;
  // `received` tells of the last server tried: if the first sent an unusable package and the
  // second gave no good reply, the player is asked to check the network.
  downloadFailed(received ? StringConstant::Server_Under_maintanance : StringConstant::Check_NetWork);
}

bool LoadAssetBundle::SaveDownloadedAsset(std::string_view zipBytes, int index) {
  // Those are the old version's, and would stand beside the new one's while it is checked.
  if (resortAssetbundle.cafe == index) UnLoadAsset();
  if (resortScenebundle.cafe == index) UnLoadResortScene();
  if (!package_store::Install(index, zipBytes)) return false;
  // Cleared before the signal, so that a listener which asks for another download is not turned
  // away.
  DownLoadingAssetBundle = false;
  // Cafe 0 is area 1, which is logged with the number 2.
  const int area = index + 1;
  downloaded(area);
  CustomAnalytics::Instance().logDownloadEvent(StringConstant::getAreaTittle(area), area + 1);
  return true;
}

void LoadAssetBundle::LoadGamePLay(int AreaId, int suppliesPaid) {
  // Remembered because a failure shows only later, when AbandonLevel() gives the supplies back.
  suppliesPaid_ = suppliesPaid;
  if (AreaId == 0) World::Current().LoadScene(kBuiltInKitchenScene);
  if (IsCafe(AreaId - 1)) loadResortScene(AreaId - 1);
}

Routine LoadAssetBundle::loadResortScene(int index) {
  // Requested before waiting for the asset part, so that both can be read during the same frames.
  StartLoading(resortScenebundle, index, package_store::scenePath(index));
  // The kitchen draws from the asset package too.
  co_await loadResortAsset(index);
  while (resortScenebundle.loading.Running()) co_await NextFrame{};
  // A stopped routine may have failed, so the flags decide. The asset slot is also compared with
  // the index, as another request could have refilled it during the wait.
  if (resortScenebundle.loaded && IsAssetLoaded(index)) {
    World::Current().LoadScene(kCafePackages[index].kitchen);
  } else {
    AbandonLevel(index);
  }
}

// Lets go of both mounted parts before their files are deleted. Uninstalling makes
// IsAssetBundleAvailable() false, so the cafe has to be downloaded again.
void LoadAssetBundle::AbandonLevel(int index) {
  Log("Cannot open the kitchen of {}; it has to be downloaded again", kCafePackages[index].fileName);
  UnLoadResortScene();
  UnLoadAsset();
  package_store::Uninstall(index);
  // The exchange leaves 0 behind, so the same supplies cannot be given back twice.
  GameData::Instance().AddEnergy(std::exchange(suppliesPaid_, 0));
  GameData::Instance().saveData();
  Constant::SetCurrentState(Constant::MAP_SCREEN);
  StringConstant::ResetFont();
  // Set before the map scene is requested, so that the map finds it on arrival.
  notice_ = StringConstant::Server_Under_maintanance;
  World::Current().LoadScene(kMapScene);
}

std::optional<std::string> LoadAssetBundle::TakeNotice() { return std::exchange(notice_, std::nullopt); }

Routine LoadAssetBundle::loadResortAsset(int index) {
  if (!IsCafe(index)) co_return;
  StartLoading(resortAssetbundle, index, package_store::assetPath(index));
  while (resortAssetbundle.loading.Running()) co_await NextFrame{};
}

void LoadAssetBundle::StartLoading(Bundle& bundle, int index, std::string file) {
  // The same cafe is not read twice. After a failed read the slot is neither loaded nor running,
  // so a new request tries again.
  if (bundle.cafe == index && (bundle.loaded || bundle.loading.Running())) return;
  Unload(bundle);
  bundle.cafe = index;
  bundle.loading = ReadAndMount(&bundle, std::move(file));
}

// Takes the path by value because the routine outlives its caller's arguments. An early end leaves
// `loaded` false and nothing mounted, since mounting waits until every entry has been read.
Routine LoadAssetBundle::ReadAndMount(Bundle* bundle, std::string file) {
  const auto archive = platform::ZipArchive::Open(file);
  if (!archive) {
    Log("{} is missing or is not a package", file);
    co_return;
  }
  const auto source = std::make_shared<PackageFiles>();
  std::size_t sincePause = 0;
  for (const std::string& name : archive->Names()) {
    if (sincePause >= kBytesReadPerFrame) {
      sincePause = 0;
      co_await NextFrame{};
    }
    const std::uint64_t before = source->total;
    if (!source->Add(*archive, file, name)) co_return;
    sincePause += source->total - before;
  }
  Content::Current().Mount(bundle->mountName, source);
  bundle->loaded = true;
}

Routine LoadAssetBundle::LoadSpritesFromBundle(std::string spriteAtlasName) {
  // A frame always passes, so that the caller has built its panels by the time it is told.
  do {
    // Also waits while no asset package has been requested at all; a slot emptied meanwhile counts
    // as that.
    co_await NextFrame{};
  } while (resortAssetbundle.cafe < 0 || resortAssetbundle.loading.Running());
  // A failed load or another cafe's atlas ends the wait without a signal.
  if (!resortAssetbundle.loaded || spriteAtlasName != kCafePackages[resortAssetbundle.cafe].atlas) co_return;
  resortAssetbundle.atlasLoaded = true;
  areaImagesLoaded();
}

void LoadAssetBundle::LoadSprite(const std::string& spriteName,
                                 const std::function<void(Sprite)>& onLoadAction) const {
  // Stays null when the atlas is not loaded or the lookup throws, and the callback runs either
  // way.
  Sprite sprite;
  try {
    if (resortAssetbundle.atlasLoaded) sprite = Content::Current().GetSprite(spriteName);
  } catch (const ContentError& error) {
    Log("{}", error.what());
  }
  onLoadAction(sprite);
}

void LoadAssetBundle::UnLoadResortScene() { Unload(resortScenebundle); }

void LoadAssetBundle::UnLoadAsset() { Unload(resortAssetbundle); }

void LoadAssetBundle::Unload(Bundle& bundle) {
  // Stopped first, so that a half-finished read cannot mount its files after the slot is emptied.
  // The reset keeps the mount name and puts the cafe back to -1.
  bundle.loading.Stop();
  if (bundle.loaded) Content::Current().Unmount(bundle.mountName);
  bundle = {bundle.mountName};
}

void LoadAssetBundle::SetDefault() {
  StopAllRoutines();
  // Reset by hand, because a download stopped above no longer reaches the line that clears it.
  DownLoadingAssetBundle = false;
  UnLoadResortScene();
  UnLoadAsset();
  package_store::DeleteAll();
}

}  // namespace zorvas

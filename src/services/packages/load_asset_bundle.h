#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/sprite.h"
#include "engine/signal.h"
#include "engine/singleton.h"

namespace zorvas {

// The life of the second and third kitchens' content: downloading it, loading it for a level or for the
// upgrade screen, and letting go of it. An `index` is a cafe's, which is its area's index minus 1.
class LoadAssetBundle : public Singleton<LoadAssetBundle> {
 public:
  // Installed and current.
  bool IsAssetBundleAvailable(int index) const;

  // Tries the content server and then the web server; ends with `downloaded` or `downloadFailed`.
  void DownloadAsssetBundleZip(int index);
  // Of the running or the last download, 0 to 100.
  float ProgressValue() const { return progressValue; }

  // Opens an area's kitchen scene. When its package cannot be loaded the cafe counts as missing again,
  // `suppliesPaid` are given back and the map scene is loaded, with a notice waiting in TakeNotice().
  void LoadGamePLay(int AreaId, int suppliesPaid = 0);
  // What the map should tell the player on arrival; given once.
  std::optional<std::string> TakeNotice();

  // Mounts the cafe's sprites and rigs ("canteen/...", "cafe/...") over a few frames.
  Routine loadResortAsset(int index);
  bool IsAssetLoaded(int index) const { return resortAssetbundle.loaded && resortAssetbundle.cafe == index; }
  // Waits for the asset package and, if it holds that atlas, raises `areaImagesLoaded`.
  Routine LoadSpritesFromBundle(std::string spriteAtlasName);
  // Calls back at once, with null when the atlas is not loaded or lacks the sprite.
  void LoadSprite(const std::string& spriteName, const std::function<void(Sprite)>& onLoadAction) const;

  void UnLoadResortScene();
  void UnLoadAsset();
  // Account deletion: no cafe is installed afterwards.
  void SetDefault();

  bool DownLoadingAssetBundle = false;

  // With the area's index: the map taps the area again for the player.
  Signal<int> downloaded;
  // With the text for the notice popup.
  Signal<const std::string&> downloadFailed;
  Signal<> areaImagesLoaded;

 private:
  // A package that is mounted, or on its way there.
  struct Bundle {
    const char* mountName;
    int cafe = -1;
    bool loaded = false;
    bool atlasLoaded = false;
    Routine loading;
  };

  void OnCreate() override;

  Routine DownloadAsssetBundleFromServer(int index);
  bool SaveDownloadedAsset(std::string_view zipBytes, int index);

  Routine loadResortScene(int index);
  void StartLoading(Bundle& bundle, int index, std::string file);
  Routine ReadAndMount(Bundle* bundle, std::string file);
  void Unload(Bundle& bundle);
  void AbandonLevel(int index);

  float progressValue = 0;
  Bundle resortScenebundle{"scene package"};
  Bundle resortAssetbundle{"asset package"};
  int suppliesPaid_ = 0;
  std::optional<std::string> notice_;
};

}  // namespace zorvas

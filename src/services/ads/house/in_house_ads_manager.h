#pragma once

#include <string>

#include "engine/content/sprite.h"
#include "engine/singleton.h"
#include "services/ads/house/ad_info.h"
#include "services/ads/house/ads_plugin.h"

namespace zorvas {

// The view of the house ads. It downloads one ad at a time, shows its picture above the whole game with
// invisible buttons on it, and follows their links. Nothing from the server is trusted.
class InHouseAdsManager : public Singleton<InHouseAdsManager>, public IInHouseAds {
 public:
  bool IsLoaded() override;
  // Takes the master file's directories in turn.
  void LoadAd() override;
  void Show() override;

  // A target that is neither "close" nor a link leaves the ad on screen.
  void HandleClick(std::string type);
  bool IsShown() const { return Shown; }

  Signal<> backPressed;

 protected:
  void OnCreate() override;

 private:
  Routine DownloadAd();
  void FailLoad();
  bool AddRegions();
  void FitToScreen();
  void CloseAd();

  Routine download_;
  std::size_t directoryCounter = 0;
  AdInfo info_;
  Sprite bgTexture;
  bool FillAdLoaded = false;
  bool Shown = false;

  Handle<Node> overlay_;
  // Scales the picture's height to the screen's.
  Handle<Node> AdsCanvas;
  Handle<Node> AdsContainer;
};

}  // namespace zorvas

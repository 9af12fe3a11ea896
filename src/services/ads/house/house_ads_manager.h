#pragma once

#include <optional>

#include "engine/singleton.h"
#include "services/ads/house/ads_plugin.h"

namespace zorvas {

// Keeps one of the maker's own ads loaded, and shows it within the master file's delay and its cap for a
// run. Only a close asks for the next ad, so a failed load ends house ads for the run.
class HouseAdsManager : public Singleton<HouseAdsManager> {
 public:
  void Initilize();

  bool IsHouseAdEnabled() const;
  int getStartFrom() const;
  // This run has had all its house ads.
  bool isAdOver() const;
  bool isAdLoaded() const { return IsAdLoaded; }
  bool IsShowingHouseAd() const;

  void Show();
  void HouseAdBackPress();

 protected:
  void OnCreate() override;

 private:
  void InitilizedSuccess();
  void AdLoadedSuccess();
  void AdLoadedFail();
  void AdsNotAvailable() { IsAdLoaded = false; }
  void AdShown();
  // Also after a tap on any other region.
  void AdClosed();

  IAdsManager* GetAdapter();
  void Load();

  std::optional<InHouseAdsAdapter> adapter_;
  // Null while it is the turn of normal ads.
  IAdsManager* client = nullptr;
  bool IsAdLoaded = false;
  // Game time before which Show does nothing.
  double AdShowTime = 0;
  // One more than the calls of Show that got past the delay, and than the ads shown.
  int adCounter = 1;
  int adFrequency = 1;
  bool Alternate = true;
};

}  // namespace zorvas

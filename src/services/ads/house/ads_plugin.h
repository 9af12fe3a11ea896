#pragma once

#include <string>

#include "engine/signal.h"

namespace zorvas {

// What a source of house ads reports. Each event carries the source's type, such as "InHouse".
struct AdSourceEvents {
  using Event = Signal<const std::string&>;

  Event OnLoadAd;
  Event OnAdLoadedSuccessfully;
  Event OnAdLoadedFailed;
  Event OnAdClosedDone;
  Event OnBtnClickedEvent;
  Event OnAdShowed;
  Event OnNoAdsAvailble;
};

// A source of house ads as HouseAdsManager sees it.
class IAdsManager : public AdSourceEvents {
 public:
  // Fires OnNoAdsAvailble when it answers false.
  virtual bool IsLoaded() = 0;
  virtual void LoadAd() = 0;
  virtual void ShowAd() = 0;

 protected:
  ~IAdsManager() = default;
};

// A view that downloads and draws the ads itself.
class IInHouseAds : public AdSourceEvents {
 public:
  virtual bool IsLoaded() = 0;
  virtual void LoadAd() = 0;
  virtual void Show() = 0;

 protected:
  ~IInHouseAds() = default;
};

// Presents such a view as a source. It must outlive the view's events.
class InHouseAdsAdapter final : public IAdsManager {
 public:
  explicit InHouseAdsAdapter(IInHouseAds& view);
  InHouseAdsAdapter(const InHouseAdsAdapter&) = delete;

  bool IsLoaded() override { return client.IsLoaded(); }
  void LoadAd() override { client.LoadAd(); }
  void ShowAd() override { client.Show(); }

 private:
  IInHouseAds& client;
};

}  // namespace zorvas

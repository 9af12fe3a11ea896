#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/singleton.h"
#include "services/ads/ad_sdk.h"

namespace zorvas {

enum class RewardType { None = -1, COINS, GEMS, ENERGY, RESULT_COINS, REWARD_SCREEN_COINS, REWARD_CUSTOMER };

// What a rewarded video pays.
struct VideoReward {
  RewardType rewardType = RewardType::None;
  int rewardAmount = 0;
  // Where supplies fly from.
  Handle<Node> srcTramsform;
};

// The one front that screens call for advertisements. It starts the network's SDK once consent allows, keeps
// an interstitial and a rewarded video loaded, decides whether an occasion gets a network ad, a house ad or
// nothing, and pays for watched videos. Callers never wait for it and never hear of a failure.
class AdMobSdkManager : public Singleton<AdMobSdkManager> {
 public:
  // Without an SDK there are only house ads.
  void Activate(AdSdk& sdk) { sdk_ = sdk; }

  // `Source` and `src` name the screen in analytics.
  void ShowInterstitialAd(const std::string& Source);

  bool IsRewardedAdAvailable() const { return rewardBasedVideo && rewardBasedVideo->CanShowAd(); }
  // Holds for every video until the next call.
  void setReward(RewardType type, int rewardAmount, Handle<Node> srcTramsform = {});
  void ShowRewardedAd(const std::string& src);

  // The player took an offer that ends interstitials. Both switches are stored at once.
  bool IsPremium() const { return premiumVesion; }
  void SetIsPremium(bool premium);
  // The player is past the first level, so interstitials may begin.
  bool IsAdEnable() const { return AdEnable; }
  void SetIsAdEnable(bool enable);

  bool IsShowingHouseAd() const;
  void HouseAdBackPress();

  // From the welcome reply; no rule reads it.
  int serverAdCount = 3;
  // The tag of the ad being shown.
  std::string SourceLoc = "START";
  // A video was watched to its end. COINS and GEMS are already credited; the receiver pays the other kinds.
  Signal<const VideoReward&> rewarded;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  enum class SdkState { kNotStarted, kStarting, kStarted };

  // ad_loading.cpp
  void StartLoadingAd();
  void StartSdkIfAllowed();
  void RequestInterstitial() { Request(AdFormat::kInterstitial, interstitial); }
  void RequestRewardBasedVideo() { Request(AdFormat::kRewarded, rewardBasedVideo); }
  void Request(AdFormat format, std::shared_ptr<FullScreenAd>& held);
  void Listen(AdFormat format, FullScreenAd& ad);
  // The next step with a network loads it.
  void ReloadInterstitialAd() { loadInterstitialAd = true; }
  void ReloadRewardedAd() { loadRewardedAd = true; }
  void HandleOnAdClosed();
  void HandleRewardedAdClosed();

  void TryAdMobAd(const std::string& Source);
  void showHouseAd(const std::string& Source);
  void GiveReward();

  Handle<AdSdk> sdk_;
  SdkState sdkState_ = SdkState::kNotStarted;
  bool AdmobInitDone = false;
  std::shared_ptr<FullScreenAd> interstitial;
  std::shared_ptr<FullScreenAd> rewardBasedVideo;
  bool loadInterstitialAd = false;
  bool loadRewardedAd = false;

  bool premiumVesion = false;
  bool AdEnable = false;
  int64_t lastAdShownTime = 0;
  // Occasions since the last house turn.
  int soFarAdsShown = 0;
  VideoReward armed_;
  bool getReward = false;
};

}  // namespace zorvas

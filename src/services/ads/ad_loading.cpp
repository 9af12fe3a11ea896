#include <utility>

#include "model/time/shared_clock.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/ads/ads_constant.h"
#include "services/ads/guarded.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

constexpr float kRetrySeconds = 10;
constexpr float kRewardDelaySeconds = 0.1f;

bool IsVideo(AdFormat format) { return format == AdFormat::kRewarded; }
const char* TitleOf(AdFormat format) { return IsVideo(format) ? "Rewarded ad" : "Interstitial ad"; }

const char* NameOf(ConsentStatus status) {
  constexpr const char* kNames[] = {"Unknown", "Required", "NotRequired", "Obtained"};
  return kNames[static_cast<int>(status)];
}

}  // namespace

void AdMobSdkManager::OnUpdate() {
  if (!Http().Online()) return;
  StartLoadingAd();
  for (Slot* slot : {&interstitial, &rewardBasedVideo}) {
    if (std::exchange(slot->reloadDue, false)) Request(*slot);
  }
}

void AdMobSdkManager::StartLoadingAd() {
  if (AdmobInitDone || !sdk_ || !Http().Online()) return;
  AdmobInitDone = true;
  Guarded([this] {
    // Consent from an earlier run need not wait for the form.
    StartSdkIfAllowed();
    sdk_->GatherConsent([this](const std::string& error) {
      error.empty() ? Log("Ad consent status: {}", NameOf(sdk_->Consent())) : Log("Ad consent: {}", error);
      Guarded([this] { StartSdkIfAllowed(); });
    });
  });
}

void AdMobSdkManager::StartSdkIfAllowed() {
  const ConsentStatus consent = sdk_->Consent();
  if (consent != ConsentStatus::kObtained && consent != ConsentStatus::kNotRequired) return;
  if (sdkState_ != SdkState::kNotStarted) return;
  sdkState_ = SdkState::kStarting;
  sdk_->Initialize(AdsConstant::getAppId(), [this](bool started) {
    sdkState_ = started ? SdkState::kStarted : SdkState::kNotStarted;
    if (!started) return Log("The advertising SDK did not start");
    Request(interstitial);
    Request(rewardBasedVideo);
  });
}

void AdMobSdkManager::Request(Slot& slot) {
  const bool video = IsVideo(slot.format);
  slot.ad.reset();
  if (video) Log("Loading the rewarded ad.");

  const auto loaded = [this, &slot, video](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
    if (!ad || !error.empty()) {
      Log("{} ad failed to load an ad with error : {}", video ? "Rewarded" : "interstitial", error);
      return Invoke(kRetrySeconds, [&slot] { slot.reloadDue = true; });
    }
    Log("{} loaded with response : {}", TitleOf(slot.format), ad->ResponseInfo());
    slot.ad = std::move(ad);
    Listen(slot);
  };
  Guarded([&] {
    sdk_->Load(slot.format, video ? AdsConstant::getRewardedId() : AdsConstant::getInterstitialId(), loaded);
  });
}

void AdMobSdkManager::Listen(Slot& slot) {
  const bool video = IsVideo(slot.format);
  const char* title = TitleOf(slot.format);
  FullScreenAd& ad = *slot.ad;
  ad.impressionRecorded.Connect([title] { Log("{} recorded an impression.", title); });
  ad.clicked.Connect([title] { Log("{} was clicked.", title); });
  ad.opened.Connect(*this, [this, video] {
    CustomAnalytics& analytics = CustomAnalytics::Instance();
    video ? analytics.VideoAdsShown(SourceLoc) : analytics.StaticAdsShown(SourceLoc);
  });
  ad.closed.Connect(*this, [this, &slot, video] {
    Log("{} full screen content closed.", video ? "Rewarded ad" : "Interstitial Ad");
    HandleOnAdClosed(slot);
  });
  ad.failedToOpen.Connect(*this, [this, &slot, title](const std::string& error) {
    Log("{} failed to open full screen content with error : {}", title, error);
    HandleOnAdClosed(slot);
  });
}

void AdMobSdkManager::HandleOnAdClosed(Slot& slot) {
  lastAdShownTime = SharedClock::getServerCurrentMillis();
  slot.reloadDue = true;
  if (!IsVideo(slot.format)) return;
  Log("HandleRewardedAdClosed event received");
  Invoke(kRewardDelaySeconds, [this] { GiveReward(); });
}

}  // namespace zorvas

/*
 * Starts the advertising SDK and keeps one ad of either format loaded. The first step with a
 * network gathers consent, a permitted start requests both formats, and Request hands a loaded ad
 * to Listen. When an ad closes or fails to open, a flag is raised that OnUpdate turns into a new
 * request; a failed load raises it after a pause.
 */
#include <utility>

#include "model/time/shared_clock.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/ads/ads_constant.h"
#include "services/analytics/custom_analytics.h"
#include "services/guarded.h"

namespace zorvas {
namespace {

constexpr float kRetrySeconds = 10;
constexpr float kRewardDelaySeconds = 0.1f;

bool IsVideo(AdFormat format) { return format == AdFormat::kRewarded; }
const char* TitleOf(AdFormat format) { return IsVideo(format) ? "Rewarded ad" : "Interstitial ad"; }

const char* NameOf(ConsentStatus status) {
  constexpr const char* kNames[] = {"Unknown", "Required", "NotRequired", "Obtained"};
  // The status is used as an index, so the names must stay in the order of ConsentStatus.
  return kNames[static_cast<int>(status)];
}

}  // namespace

void AdMobSdkManager::OnUpdate() {
  // Returning before the flags are read keeps them raised, so a reload asked for offline happens
  // once the network is back.
  if (!Http().Online()) return;
  StartLoadingAd();
  // The flag is lowered before the request, so one raised again during the request is kept for the
  // next step.
  if (std::exchange(loadInterstitialAd, false)) RequestInterstitial();
  if (std::exchange(loadRewardedAd, false)) RequestRewardBasedVideo();
}

void AdMobSdkManager::StartLoadingAd() {
  if (AdmobInitDone || !sdk_ || !Http().Online()) return;
  // Set ahead of the guarded work, so a throw is logged once and not repeated on each update. With
  // no SDK or network this line is not reached, and a later step tries again.
  AdmobInitDone = true;
  Guarded([this] {
    // Consent from an earlier run need not wait for the form.
    StartSdkIfAllowed();
    sdk_->GatherConsent([this](const std::string& error) {
      error.empty() ? Log("Ad consent status: {}", NameOf(sdk_->Consent())) : Log("Ad consent: {}", error);
      // The answer may come after the outer Guarded has returned, so the callback needs its own.
      Guarded([this] { StartSdkIfAllowed(); });
    });
  });
}

void AdMobSdkManager::StartSdkIfAllowed() {
  const ConsentStatus consent = sdk_->Consent();
  if (consent != ConsentStatus::kObtained && consent != ConsentStatus::kNotRequired) return;
  // This runs both before and after the consent form. If stored consent has already begun the
  // start, the second call ends here and Initialize is not called twice.
  if (sdkState_ != SdkState::kNotStarted) return;
  sdkState_ = SdkState::kStarting;
  sdk_->Initialize(AdsConstant::getAppId(), [this](bool started) {
    // A failed start goes back to kNotStarted, which lets a consent answer that is still to come
    // try again.
    sdkState_ = started ? SdkState::kStarted : SdkState::kNotStarted;
    if (!started) return Log("The advertising SDK did not start");
    RequestInterstitial();
    RequestRewardBasedVideo();
  });
}

void AdMobSdkManager::Request(AdFormat format, std::shared_ptr<FullScreenAd>& held) {
  const bool video = IsVideo(format);
  // The old ad is dropped first, so nothing counts as available until the new one arrives.
  held.reset();
  if (video) Log("Loading the rewarded ad.");

  // `held` is captured by reference and used when the answer comes, so it must be a member of the
  // manager, as both callers pass, and not a local.
  const auto loaded = [this, format, video, &held](std::shared_ptr<FullScreenAd> ad,
                                                   const std::string& error) {
    if (!ad || !error.empty()) {
      Log("{} ad failed to load an ad with error : {}", video ? "Rewarded" : "interstitial", error);
      // The retry raises a flag instead of calling Request, so it too waits for a network.
      return Invoke(kRetrySeconds, [this, video] { video ? ReloadRewardedAd() : ReloadInterstitialAd(); });
    }
    Log("{} loaded with response : {}", TitleOf(format), ad->ResponseInfo());
    held = std::move(ad);
    Listen(format, *held);
  };
  Guarded([&] {
    sdk_->Load(format, video ? AdsConstant::getRewardedId() : AdsConstant::getInterstitialId(), loaded);
  });
}

void AdMobSdkManager::Listen(AdFormat format, FullScreenAd& ad) {
  const bool video = IsVideo(format);
  const char* title = TitleOf(format);
  // Closing and failing to open end alike, because either way the ad is used up and needs a
  // replacement.
  const auto ended = [this, video] { video ? HandleRewardedAdClosed() : HandleOnAdClosed(); };
  ad.impressionRecorded.Connect([title] { Log("{} recorded an impression.", title); });
  ad.clicked.Connect([title] { Log("{} was clicked.", title); });
  ad.opened.Connect(*this, [this, video] {
    CustomAnalytics& analytics = CustomAnalytics::Instance();
    video ? analytics.VideoAdsShown(SourceLoc) : analytics.StaticAdsShown(SourceLoc);
  });
  ad.closed.Connect(*this, [ended, video] {
    Log("{} full screen content closed.", video ? "Rewarded ad" : "Interstitial Ad");
    ended();
  });
  ad.failedToOpen.Connect(*this, [ended, title](const std::string& error) {
    Log("{} failed to open full screen content with error : {}", title, error);
    ended();
  });
}

void AdMobSdkManager::HandleOnAdClosed() {
  // Restarts the pause at the close: an ad shown at 0 and closed at 30000 holds back the next
  // interstitial until 50000.
  lastAdShownTime = SharedClock::getServerCurrentMillis();
  ReloadInterstitialAd();
}

void AdMobSdkManager::HandleRewardedAdClosed() {
  Log("HandleRewardedAdClosed event received");
  lastAdShownTime = SharedClock::getServerCurrentMillis();
  ReloadRewardedAd();
  // Also reached when the video was left early or failed to open; GiveReward then finds getReward
  // false and pays nothing.
  Invoke(kRewardDelaySeconds, [this] { GiveReward(); });
}

}  // namespace zorvas

/*
 * Decides what a screen's request for an ad leads to, and pays for watched videos.
 * ShowInterstitialAd applies the player's switches and the pause, then picks a house ad or goes
 * through TryAdMobAd, which falls back to a house ad. Both paths record the time and the source
 * before showing. For videos, setReward comes first, ShowRewardedAd notes that the reward was
 * earned, and GiveReward pays after the close.
 */
#include "services/ads/ad_mob_sdk_manager.h"

#include <utility>

#include "model/progress/game_data.h"
#include "model/signals.h"
#include "model/stored.h"
#include "model/tarvo_constant.h"
#include "model/time/shared_clock.h"
#include "services/ads/ads_constant.h"
#include "services/ads/house/house_ads_manager.h"
#include "services/analytics/custom_analytics.h"
#include "services/guarded.h"

namespace zorvas {
namespace {

constexpr char kPremiumKey[] = "premiumVesion";
constexpr char kEnabledKey[] = "AdEnable";

bool HouseAdIsReady() {
  const HouseAdsManager& house = HouseAdsManager::Instance();
  return TarvoConstant::IN_HOUSE_AD_ENABLED && house.IsHouseAdEnabled() && house.isAdLoaded();
}

}  // namespace

void AdMobSdkManager::OnCreate() {
  ReadStored(kPremiumKey, premiumVesion);
  ReadStored(kEnabledKey, AdEnable);
  Signals().progressReset.Connect(*this, [this] { premiumVesion = AdEnable = false; });
}

void AdMobSdkManager::OnStart() {
  StartLoadingAd();
  HouseAdsManager::Instance().Initilize();
}

void AdMobSdkManager::SetIsPremium(bool premium) { Store(kPremiumKey, premiumVesion = premium); }

void AdMobSdkManager::SetIsAdEnable(bool enable) { Store(kEnabledKey, AdEnable = enable); }

void AdMobSdkManager::ShowInterstitialAd(const std::string& Source) {
  if (premiumVesion || !AdEnable) return;
  // A gap of exactly MIDDLE_AD_TIME_DELAY is enough; only a shorter one is refused.
  if (SharedClock::getServerCurrentMillis() - lastAdShownTime < AdsConstant::MIDDLE_AD_TIME_DELAY) return;

  Guarded([&] {
    const HouseAdsManager& house = HouseAdsManager::Instance();
    // With a start of 3, three occasions go through TryAdMobAd and raise the count to 3, and the
    // fourth is the house ad's turn, which sets the count back to 0. If no house ad is ready or
    // the cap is reached, the count simply keeps growing.
    if (HouseAdIsReady() && soFarAdsShown >= house.getStartFrom() && !house.isAdOver()) {
      showHouseAd(Source);
      soFarAdsShown = 0;
    } else {
      TryAdMobAd(Source);
    }
  });
}

// The occasion counts towards the next house turn whatever comes of it.
void AdMobSdkManager::TryAdMobAd(const std::string& Source) {
  ++soFarAdsShown;
  if (interstitial && interstitial->CanShowAd()) {
    lastAdShownTime = SharedClock::getServerCurrentMillis();
    SourceLoc = Source;
    // An interstitial earns nothing, hence the empty callback.
    interstitial->Show({});
  } else if (HouseAdIsReady()) {
    // This fallback skips the start count and the cap; HouseAdsManager::Show still checks the cap
    // itself.
    showHouseAd(Source);
  }
}

void AdMobSdkManager::showHouseAd(const std::string& Source) {
  lastAdShownTime = SharedClock::getServerCurrentMillis();
  // Set before Show, because HouseAdsManager reads the tag when it reports the ad as shown.
  SourceLoc = Source;
  HouseAdsManager::Instance().Show();
}

bool AdMobSdkManager::IsShowingHouseAd() const { return HouseAdsManager::Instance().IsShowingHouseAd(); }

void AdMobSdkManager::HouseAdBackPress() { HouseAdsManager::Instance().HouseAdBackPress(); }

void AdMobSdkManager::setReward(RewardType type, int rewardAmount, Handle<Node> srcTramsform) {
  armed_ = {type, rewardAmount, srcTramsform};
}

void AdMobSdkManager::ShowRewardedAd(const std::string& src) {
  Guarded([&] {
    if (!IsRewardedAdAvailable()) return;
    SourceLoc = src;
    // Only notes that the video was earned. The payment waits for the close, so coins are not
    // added while the ad is still on screen.
    rewardBasedVideo->Show([this] { getReward = true; });
  });
}

void AdMobSdkManager::GiveReward() {
  // Lowering the flag as it is read makes one watched video pay once.
  if (!std::exchange(getReward, false)) return;
  const int amount = armed_.rewardAmount;
  if (armed_.rewardType == RewardType::COINS) {
    GameData::Instance().AddCoins(amount);
    CustomAnalytics::Instance().logSourceEvent(CustomAnalytics::Coins_Key, amount, SourceLoc);
  } else if (armed_.rewardType == RewardType::GEMS) {
    GameData::Instance().AddGems(amount);
    CustomAnalytics::Instance().logSourceEvent(CustomAnalytics::Gems_Key, amount, SourceLoc);
  }
  rewarded(armed_);
}

}  // namespace zorvas

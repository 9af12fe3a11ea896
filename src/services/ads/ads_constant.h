#pragma once

#include <cstdint>
#include <string>

#include "platform/host.h"

namespace zorvas {

// The pacing of ads, and what the game is called on the advertising network.
struct AdsConstant {
  // Least milliseconds from any ad to the next interstitial or house ad.
  static constexpr int64_t MIDDLE_AD_TIME_DELAY = 20000;

  static std::string getAppId() { return Config().Text("/ads/app"); }
  static std::string getInterstitialId() { return Config().Text("/ads/interstitial"); }
  static std::string getRewardedId() { return Config().Text("/ads/rewarded"); }
};

}  // namespace zorvas

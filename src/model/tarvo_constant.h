#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/ids/kitchen_ids.h"

namespace zorvas {

// The settings that the backend can change. Each starts from the value of Restore(), takes the stored one at
// start-up, and the server's with every welcome reply.
class TarvoConstant {
 public:
  TarvoConstant() = delete;

  static constexpr int kNotSet = -1;
  static constexpr int kCafeSlots = 4;  // by area index minus 1; the last two are spare

  static constexpr int64_t MILLIES_IN_SEC = 1000;
  static constexpr int64_t MILLIES_IN_MIN = 60 * MILLIES_IN_SEC;
  static constexpr int64_t MILLIES_IN_HOUR = 60 * MILLIES_IN_MIN;
  static constexpr int64_t MILLIES_IN_DAY = 24 * MILLIES_IN_HOUR;

  // The lowest package version that this build accepts.
  static constexpr std::array<int, kCafeSlots> CafeServerLocalAssetBundleVersion = {5, 1, 0, 0};

  static constexpr std::array<std::string_view, 6> NON_REWARD_BASED_ALERTS_TEXT = {
      "Customers are hungry. Please come back.",
      "People miss your food a lot, come and feed them.",
      "Customers are hungry without your delicious food.",
      "Customers are waiting for you to open your cafe.",
      "Come back! Customers don't want anything but your food.",
      "The Cafe is flooding with customers, come back to attend them.",
  };

  // Stored.
  static inline float ServerAppVersion;
  static inline int64_t SUPPLIES_TIME;  // milliseconds to a refill
  static inline int SUPPLIES_REWARD;
  static inline double SUPPLIES_MAX_LIMIT;
  static inline int CountryWiseRewardedVideoCount;  // videos a day; kNotSet is no limit
  static inline int CurrentRewardedVideoCount;      // left today
  static inline std::array<int, kCafeSlots> CafeServerAssetBundleVersion;
  static inline std::array<double, kAreaCount> UnlockAreaPurchaseValue;
  static inline std::array<double, kAreaCount> UnlockAreaPurchaseValueMinDiff;

  // For this run only.
  static inline bool IN_HOUSE_AD_ENABLED;
  static inline bool TARVO_ANALYTICS_ENABELED;
  static inline std::string CommingSoonText;
  static inline std::string CountryName;
  static inline bool ServerDataLoaded;
  static inline bool CheckForceUpdateLocal;
  static inline bool CheckForceUpdateOnline;
  static inline int BRASSWICK_ADS_COUNT;  // the map's controller stores it

  static void Restore();
  static void loadData();
  static void SaveData();

  // The daily allowance of rewarded videos.
  static void ResetVideoCount();
  static bool HasVideosLeft();
  static void UseVideo();

  // Whether the server knows a newer version. It says so at most once before the first welcome reply and once
  // after it.
  static bool CheckForForceUpdate();

  static void Quit();
};

}  // namespace zorvas

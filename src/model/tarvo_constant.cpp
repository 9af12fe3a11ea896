/*
 * Holds the backend's settings as static state and moves them to and from the store, along with
 * the daily count of rewarded videos and the check for a newer version. Restore must run before
 * loadData, since it also sets the fields that are not stored. VisitAlwaysStored is the common
 * list behind loading and saving, while the two video counts are handled apart because they are
 * saved only once an allowance is known.
 */
#include "model/tarvo_constant.h"

#include <charconv>
#include <utility>

#include "engine/world.h"
#include "model/stored.h"
#include "platform/host.h"

namespace zorvas {
namespace {

constexpr std::string_view kAllowanceKey = "CountryWiseRewardedVideoCount";
constexpr std::string_view kVideosLeftKey = "CurrentRewardedVideoCount";

// Passes each field by reference, so loadData can write through it while SaveData takes a copy.
// Array elements get numbered keys, such as "CafeServerAssetBundleVersion0"; such a key is a
// temporary that lasts only for the call.
void VisitAlwaysStored(auto&& visit) {
  visit("ServerAppVersion", TarvoConstant::ServerAppVersion);
  visit("SUPPLIES_REWARD", TarvoConstant::SUPPLIES_REWARD);
  visit("SUPPLIES_TIME", TarvoConstant::SUPPLIES_TIME);
  visit("SUPPLIES_MAX_LIMIT", TarvoConstant::SUPPLIES_MAX_LIMIT);
  const auto visitEach = [&](const std::string& prefix, auto& values) {
    for (size_t index = 0; index < values.size(); ++index)
      visit(prefix + std::to_string(index), values[index]);
  };
  visitEach("CafeServerAssetBundleVersion", TarvoConstant::CafeServerAssetBundleVersion);
  visitEach("TarvoUnlockAreaPurchaseValue", TarvoConstant::UnlockAreaPurchaseValue);
  visitEach("TarvoUnlockAreaPurchaseValueMinDiff", TarvoConstant::UnlockAreaPurchaseValueMinDiff);
}

}  // namespace

void TarvoConstant::Restore() {
  ServerAppVersion = 1.6f;
  SUPPLIES_TIME = 3 * MILLIES_IN_HOUR;
  SUPPLIES_REWARD = 5;
  SUPPLIES_MAX_LIMIT = kNotSet;
  CountryWiseRewardedVideoCount = kNotSet;
  CurrentRewardedVideoCount = kNotSet;
  CafeServerAssetBundleVersion.fill(0);
  UnlockAreaPurchaseValue.fill(kNotSet);
  UnlockAreaPurchaseValueMinDiff.fill(kNotSet);

  IN_HOUSE_AD_ENABLED = true;
  TARVO_ANALYTICS_ENABELED = true;
  CommingSoonText = "Coming Soon...";
  CountryName = "Default";
  ServerDataLoaded = CheckForceUpdateLocal = CheckForceUpdateOnline = false;
  BRASSWICK_ADS_COUNT = kNotSet;
}

void TarvoConstant::loadData() {
  VisitAlwaysStored([](std::string_view key, auto& field) { ReadStored(key, field); });
  ReadStored(kAllowanceKey, CountryWiseRewardedVideoCount);
  ReadStored(kVideosLeftKey, CurrentRewardedVideoCount);
}

void TarvoConstant::SaveData() {
  const StoreBatch batch;
  VisitAlwaysStored([](std::string_view key, auto value) { Store(key, value); });
  if (CountryWiseRewardedVideoCount == kNotSet) return;
  Store(kAllowanceKey, CountryWiseRewardedVideoCount);
  // Fills the count only when none exists yet, so that saving again does not give back videos
  // already used today.
  if (CurrentRewardedVideoCount == kNotSet) ResetVideoCount();
}

void TarvoConstant::ResetVideoCount() {
  if (CountryWiseRewardedVideoCount == kNotSet) return;
  CurrentRewardedVideoCount = CountryWiseRewardedVideoCount;
  Store(kVideosLeftKey, CurrentRewardedVideoCount);
}

bool TarvoConstant::HasVideosLeft() {
  // With an allowance set but the count still kNotSet (-1), this is false until ResetVideoCount
  // fills it.
  return CountryWiseRewardedVideoCount == kNotSet || CurrentRewardedVideoCount > 0;
}

void TarvoConstant::UseVideo() {
  if (CountryWiseRewardedVideoCount == kNotSet || CurrentRewardedVideoCount <= 0) return;
  Store(kVideosLeftKey, --CurrentRewardedVideoCount);
}

bool TarvoConstant::CheckForForceUpdate() {
  // Marks the check for the current phase as done and returns its old mark, so a second call in
  // that phase stops here. An unreadable version uses up the check too.
  if (std::exchange(ServerDataLoaded ? CheckForceUpdateOnline : CheckForceUpdateLocal, true)) return false;
  const std::string& name = TheDesktop().Device().appVersion;
  Log(" {} Check AppVersion -------  {}", ServerDataLoaded ? "Online" : "Offline", name);
  float installed = 0;
  // Parsing stops at the first character that cannot continue the number, so "1.6.2" reads as 1.6
  // and is not older than a server version of 1.6.
  const bool readable = std::from_chars(name.data(), name.data() + name.size(), installed).ec == std::errc();
  return readable && ServerAppVersion > installed;
}

void TarvoConstant::Quit() { World::Current().RequestQuit(); }

}  // namespace zorvas

/*
 * Runs the house ads: when the master file is ready it chooses whose turn it is and loads, and a
 * close or tap does the same for the next ad. OnCreate joins the view to this class through the
 * adapter, whose events keep IsAdLoaded up to date. Show applies the delay and the cap. The view's
 * back press travels through AdMobSdkManager and returns here as a "close" click.
 */
#include "services/ads/house/house_ads_manager.h"

#include "engine/game_time.h"
#include "platform/log.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/ads/house/in_house_ads_manager.h"
#include "services/ads/house/master_controller.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

const MasterXml& Master() { return MasterController::Instance().AdInfo; }

}  // namespace

void HouseAdsManager::OnCreate() {
  MasterController::Instance().InitDone.Connect(*this, [this] { InitilizedSuccess(); });
  InHouseAdsManager& view = InHouseAdsManager::Instance();
  view.backPressed.Connect(*this, [] { AdMobSdkManager::Instance().HouseAdBackPress(); });

  // `client` later points into adapter_, so this must run before GetAdapter, and filling adapter_
  // again would leave `client` dangling.
  IAdsManager& source = adapter_.emplace(view);
  const auto route = [this](AdSourceEvents::Event& event, void (HouseAdsManager::*handler)()) {
    event.Connect([this, handler](const std::string&) { (this->*handler)(); });
  };
  route(source.OnAdLoadedSuccessfully, &HouseAdsManager::AdLoadedSuccess);
  route(source.OnAdLoadedFailed, &HouseAdsManager::AdLoadedFail);
  route(source.OnNoAdsAvailble, &HouseAdsManager::AdsNotAvailable);
  route(source.OnAdShowed, &HouseAdsManager::AdShown);
  route(source.OnAdClosedDone, &HouseAdsManager::AdClosed);
  route(source.OnBtnClickedEvent, &HouseAdsManager::AdClosed);
}

void HouseAdsManager::Initilize() { MasterController::Instance().Initilize(); }

bool HouseAdsManager::IsHouseAdEnabled() const { return Master().showHouseAds; }

int HouseAdsManager::getStartFrom() const { return Master().startFrom; }

// The count starts at 1 and rises with each ad shown. With a frequency of 2, ads are shown at 1
// and 2, and at 3 the run is over.
bool HouseAdsManager::isAdOver() const { return adFrequency > Master().frequency; }

bool HouseAdsManager::IsShowingHouseAd() const { return InHouseAdsManager::Instance().IsShown(); }

void HouseAdsManager::InitilizedSuccess() {
  if (!GetAdapter()) Log("Exception no house-ad adapter is chosen");
  Load();
}

void HouseAdsManager::Show() {
  // Calls within the delay are not counted in adCounter.
  if (Time::Now() < AdShowTime) return Log("Dealy to show");
  ++adCounter;
  if (!client || !client->IsLoaded()) {
    // A new turn is drawn only when there is no client; one that is still loading keeps its turn.
    // Either way this occasion shows nothing and only asks for a load.
    if (!client) GetAdapter();
    return Load();
  }
  if (isAdOver()) return;
  ++adFrequency;
  // The delay runs from the moment of showing, not from the close.
  AdShowTime = Time::Now() + Master().delay;
  client->ShowAd();
}

void HouseAdsManager::HouseAdBackPress() { InHouseAdsManager::Instance().HandleClick("close"); }

void HouseAdsManager::AdLoadedSuccess() {
  Log("AdLoadedSuccess");
  IsAdLoaded = true;
}

void HouseAdsManager::AdLoadedFail() {
  Log("AdLoadedFail =========");
  IsAdLoaded = false;
}

void HouseAdsManager::AdShown() {
  CustomAnalytics::Instance().HouseAdsShown(AdMobSdkManager::Instance().SourceLoc);
}

void HouseAdsManager::AdClosed() {
  // The ad is used up, so it stops counting as loaded before the next turn is drawn. If that turn
  // belongs to normal ads, Load does nothing.
  IsAdLoaded = false;
  GetAdapter();
  Load();
}

// Picks the source for the next turn and has a side effect: with `alternate` set, each call flips
// the turn. With a startFrom of 3 and adCounter at 1, the first call leaves the client null, since
// 2 is below 3, and the second sets it to null. Once Show has raised adCounter to 2, a house turn
// gets the adapter. With none of the three switches set, the client stays as it was.
IAdsManager* HouseAdsManager::GetAdapter() {
  const MasterXml& master = Master();
  if (master.alternate) {
    if (!Alternate) {
      client = nullptr;
    } else if (adCounter + 1 >= master.startFrom) {
      client = &*adapter_;
    }
    Alternate = !Alternate;
  } else if (master.showHouseAds) {
    client = &*adapter_;
  } else if (master.showNormalAds) {
    client = nullptr;
  }
  return client;
}

void HouseAdsManager::Load() {
  if (client) client->LoadAd();
}

}  // namespace zorvas

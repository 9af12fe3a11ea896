/*
 * Passes a view's events on as the adapter's own, with the type unchanged; an event added to
 * AdSourceEvents is forwarded only if listed here.
 */
#include "services/ads/house/ads_plugin.h"

namespace zorvas {

InHouseAdsAdapter::InHouseAdsAdapter(IInHouseAds& view) : client(view) {
  using E = AdSourceEvents;
  for (const auto event : {&E::OnLoadAd, &E::OnAdLoadedSuccessfully, &E::OnAdLoadedFailed, &E::OnAdClosedDone,
                           &E::OnBtnClickedEvent, &E::OnAdShowed, &E::OnNoAdsAvailble}) {
    (client.*event).Connect([this, event](const std::string& type) { (this->*event)(type); });
  }
}

}  // namespace zorvas

#pragma once

#include "services/ads/ad_sdk.h"

namespace zorvas {

// An advertising network inside the game. Its ads are cards for the maker's other games, taken in turn. It
// learns nothing about the player, so it needs no consent, and it loads nothing while the game is offline.
class LocalAdNetwork : public AdSdk {
 public:
  ConsentStatus Consent() const override { return consent_; }
  void GatherConsent(std::function<void(const std::string& error)> done) override;
  void Initialize(const std::string& appId, std::function<void(bool started)> done) override;
  void Load(AdFormat format, const std::string& adUnitId, Loaded done) override;

 private:
  ConsentStatus consent_ = ConsentStatus::kUnknown;
  int loads_ = 0;
};

}  // namespace zorvas

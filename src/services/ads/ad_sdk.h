#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/signal.h"

namespace zorvas {

enum class AdFormat { kInterstitial, kRewarded };
enum class ConsentStatus { kUnknown, kRequired, kNotRequired, kObtained };

// One loaded advertisement, which can be shown once. Every Show ends in `closed` or `failedToOpen`.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual std::string ResponseInfo() const = 0;
  virtual bool CanShowAd() const = 0;
  // A video that is watched to its end calls `earned` before it closes.
  virtual void Show(std::function<void()> earned) = 0;

  Signal<> opened;
  Signal<> impressionRecorded;
  Signal<> paid;
  Signal<> clicked;
  Signal<> closed;
  Signal<const std::string&> failedToOpen;
};

// An advertising network with its consent component. It answers inside the game's step, at once or later, and
// holds the game still while an ad is on screen. Any call may throw.
class AdSdk : public Component {
 public:
  // No ad comes with an error text.
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

  virtual ConsentStatus Consent() const = 0;
  // May show a form. The error text is empty on success.
  virtual void GatherConsent(std::function<void(const std::string& error)> done) = 0;
  virtual void Initialize(const std::string& appId, std::function<void(bool started)> done) = 0;
  virtual void Load(AdFormat format, const std::string& adUnitId, Loaded done) = 0;
};

}  // namespace zorvas

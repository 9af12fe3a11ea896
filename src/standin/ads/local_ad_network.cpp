/*
 * Serves ads made on the device: a load waits a moment, then hands out a LocalAd that remembers
 * its format and game, and showing that opens an AdCard. Failures come back through the load
 * callback or the ad's own failure event.
 */
#include "standin/ads/local_ad_network.h"

#include "platform/host.h"
#include "scenes/promo/promoted_games.h"
#include "standin/ads/ad_card.h"

namespace zorvas {
namespace {

// Longer than the front takes to pay for a video, so that the next cannot start before that.
constexpr float kLoadSeconds = 0.3f;

class LocalAd : public FullScreenAd, public std::enable_shared_from_this<LocalAd> {
 public:
  LocalAd(AdFormat format, int game) : format_(format), game_(game) {}

  std::string ResponseInfo() const override { return fmt::format("local card {}", game_); }
  bool CanShowAd() const override { return !used_; }

  void Show(std::function<void()> earned) override {
    if (used_) return failedToOpen("The ad was already shown");
    // Set before the next check, so an ad refused because another card is up is spent as well.
    used_ = true;
    if (AdCard::Instance()) return failedToOpen("Another ad is on screen");
    AdCard::Open(shared_from_this(), format_, game_, std::move(earned));
  }

 private:
  AdFormat format_;
  int game_;
  bool used_ = false;
};

}  // namespace

void LocalAdNetwork::GatherConsent(std::function<void(const std::string& error)> done) {
  // Set before the callback, which can then read the new status.
  consent_ = ConsentStatus::kNotRequired;
  done({});
}

void LocalAdNetwork::Initialize(const std::string& appId, std::function<void(bool started)> done) {
  done(!appId.empty());
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId, Loaded done) {
  if (adUnitId.empty()) return done(nullptr, "No ad unit is configured");
  Invoke(kLoadSeconds, [this, format, done = std::move(done)] {
    if (!Http().Online()) return done(nullptr, "There is no network");
    // Counts only loads that find the network. The increment comes first, so with several games
    // the first ad shows game 1, and game 0 follows the last.
    done(std::make_shared<LocalAd>(format, ++loads_ % kPromotedGameCount), {});
  });
}

}  // namespace zorvas

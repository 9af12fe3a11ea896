#pragma once

#include <functional>
#include <memory>

#include "engine/singleton.h"
#include "services/ads/ad_sdk.h"

namespace zorvas {

class ProgressBar;
class Text;

// An ad of the local network on screen: a card above the whole game, which stands still behind it. Its close
// button and the back key end it at once. A video counts down, earns its reward and then leaves by itself.
class AdCard : public SceneSingleton<AdCard> {
 public:
  static constexpr int kVideoSeconds = 5;

  // Shows one of the promoted games, and raises the ad's events from here on.
  static void Open(std::shared_ptr<FullScreenAd> ad, AdFormat format, int game, std::function<void()> earned);

 private:
  void BuildInterstitial(Node& frame, int game);
  void BuildVideo(Node& frame, int game);
  Routine PlayVideo(std::function<void()> earned);
  void Close();

  std::shared_ptr<FullScreenAd> ad_;
  Handle<ProgressBar> progress_;
  Handle<Text> countdown_;
  Handle<Node> watching_;
  Handle<Node> watched_;
};

}  // namespace zorvas

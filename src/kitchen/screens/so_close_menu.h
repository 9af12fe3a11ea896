#pragma once

#include <array>

#include "engine/singleton.h"

namespace zorvas {

class StarBar;
class Text;

// The offer to go on with a level that ended just short of its next star: ten more seconds or one more
// customer, paid from the player's stock, else with gems, or by a rewarded video.
class SoCloseMenu : public SceneSingleton<SoCloseMenu> {
 public:
  // Fills the offer, each time it opens or the shop over it closes.
  void ResetHud();

  // Without the stock or the gems this opens the shop, and the offer waits.
  void OnCoinPressed();
  void OnWatchVideoPressed();
  // The rewarded video has paid out.
  void OnCustomerVideoWatch();
  void OnClosePressed();

  Handle<StarBar> bar;
  Handle<Node> coinTextPosition;  // rides on the end of the fill
  Handle<Text> coinText;
  std::array<Handle<Node>, 3> targetLabels;
  std::array<Handle<Text>, 3> targetTexts;
  Handle<Node> CustomerObject;
  Handle<Text> CustomerValueText;
  Handle<Node> TimerObject;
  Handle<Text> TimeValueText;
  Handle<Node> UseButton;
  std::array<Handle<Node>, 2> GemButtons;  // the use button's faces: from stock, for gems
  Handle<Text> GemValueText;
  Handle<Node> VideoButton;
  Handle<Text> Watch;
  Handle<Text> Vedio;

 private:
  void ShowBar();
  void Continue();
};

}  // namespace zorvas

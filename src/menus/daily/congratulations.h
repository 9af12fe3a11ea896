#pragma once

#include "engine/singleton.h"
#include "engine/ui/text.h"

namespace zorvas {

class Animator;

// Shows the daily bonus that was won. OK bursts the coins; the burst pays them and closes the popup.
class Congratulations : public SceneSingleton<Congratulations> {
 public:
  void OkPressed();
  // Pays at most once, so whatever closes the popup early calls it too.
  void AddReward();

  Handle<Text> valueText;
  Handle<Node> coinImage;
  Handle<Animator> coinAnimator;

 private:
  void OnCreate() override;
  void OnEnable() override;

  bool OKPressed = false;
};

// The hooks of the coin blast: near its end it pays, and at its end it closes the popup.
struct CoinBlastOver {
  static void OnAnimGoingToOver();
  static void OnAnimOver();
};

}  // namespace zorvas

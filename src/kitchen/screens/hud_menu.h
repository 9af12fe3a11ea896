#pragma once

#include <string>

#include "engine/singleton.h"

namespace zorvas {

class Animator;
class StarBar;
class Text;

// A level's heads-up display: the coin counter with its three-star bar, the customers or the time left, the
// objective banner that starts play, and the closed sign. The counter walks towards the level's coins a few
// each step, and the stars follow the counter.
class HudMenu : public SceneSingleton<HudMenu> {
 public:
  // At level start, once the customers are loaded. Also clears the level's tallies.
  void ResetHud();
  // Play starts when the banner has gone.
  Routine ShowObjective();
  // The sign stays down for as long as this is called in every step of play.
  void ShowClosedBaner(bool IsTimeBase);
  // A payment has landed on the counter.
  void playCoinEffct();
  void InitPausePanel();

  int CurrentStarCount() const { return currentStarCount_; }
  // The counter, and with it the stars, has not reached the level's coins yet.
  bool IsCounting() const;
  // "mm:ss", to the nearest second.
  static std::string GetTime(float time);

  Handle<Node> CoinTarget;
  Handle<Animator> CoinEffect;
  Handle<StarBar> bar;
  Handle<Text> coinText;
  Handle<Node> CustomerObject;
  Handle<Text> customerText;
  Handle<Node> TimerObject;
  Handle<Text> TimerText;
  Handle<Node> PausePanel;
  Handle<Node> RecBookObject;
  Handle<Animator> ClosedBaner;
  Handle<Text> ClosedText;

  Handle<Node> ObjectivePanel;
  Handle<Node> ObjectivePanelBlackScreen;
  Handle<Node> CustomerGoalObject;
  Handle<Node> TimerGoalObject;
  Handle<Text> coinGoalText;
  Handle<Text> customerGoalText;
  Handle<Text> TimerGoalText;

 protected:
  void OnUpdate() override;

 private:
  void WalkCoins();
  void ShowCoins();
  void ShowWhatIsLeft();
  void FillObjective();

  int currentStarCount_ = 0;
  int currentLevelCoins_ = 0;
  long closedAtFrame_ = 0;
  bool levelLoaded_ = false;
};

}  // namespace zorvas

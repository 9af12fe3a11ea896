#pragma once

#include <array>

#include "engine/singleton.h"

namespace zorvas {

class Text;

// Books a level's outcome when its panel is shown: gems for new stars, XP, the next level, combo coins,
// analytics and the save. Then it shows the stars, counts up the coins and offers the way back to the map.
class ResultScreen : public SceneSingleton<ResultScreen> {
 public:
  static constexpr int kVideoCoins = 200;

  // All three wait for the stars and the count-up to finish.
  void OnNextPressed();
  void OnClosePressed();
  void OnDoubleCoinPressed();

  // The rewarded video has paid out; its effect ends in AddReward.
  void PlayRewardEffect(int Value);
  void AddReward(int Value);
  // Counts coins that are already credited into the display.
  void AddCoins(int Value) { comboCoinValue_ += Value; }
  void Reset();

  int StarValue = 0;  // kept by the HUD

  std::array<Handle<Node>, 3> MainStars;
  Handle<Text> levelText;
  Handle<Text> scoreText;
  Handle<Node> coinImage;
  Handle<Text> coinText;
  Handle<Text> energyText;
  Handle<Text> gemsText;
  Handle<Text> xpText;
  Handle<Node> HighScore;
  Handle<Node> VideoButton;
  Handle<Node> NextButton;
  Handle<Text> NextButtonText;
  Handle<Node> winningChef;
  Handle<Node> losingChef;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Book();
  void Report(int level) const;
  void PayWin();
  void OfferVideo();
  void HideVideoButton();
  Routine StarAnimation();
  Routine PulseVideoButton();
  bool TakesPresses() const;

  int coinEarnedValue_ = 0;
  int comboCoinValue_ = 0;  // still to be counted in
  bool starAnimOver_ = false;
  bool comboAnimOver_ = false;
  bool isWon_ = false;
  bool googlePlayServiceChecked_ = false;
};

}  // namespace zorvas

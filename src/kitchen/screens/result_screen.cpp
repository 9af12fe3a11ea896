/*
 * Turns the stars and coins left by the level into progress, then plays them out on the screen.
 * Reset clears the tallies at level start, and the HUD fills StarValue during play. Enabling the
 * panel books everything at once, offers the video, saves and starts the star animation. What
 * follows is mostly display: OnUpdate counts coins in, and two flags, starAnimOver_ and
 * comboAnimOver_, keep the buttons shut until both animations are done. The video's coins are the
 * exception, credited only when AddReward runs.
 */
#include "kitchen/screens/result_screen.h"

#include "engine/animation/tween.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/screens/game_over.h"
#include "kitchen/screens/ui_manager.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "model/text/string_constant.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/custom_analytics.h"
#include "services/games/google_play_games_services.h"

namespace zorvas {
namespace {

constexpr char kScreen[] = "ResultScreen";
constexpr int kGemsPerStar = 10;
constexpr float kStarSeconds = 0.4f;
constexpr float kComboEffectSeconds = 1.7f;
constexpr float kBreathSeconds = 0.2f;

// A zero gain stays visible as a dimmed "+0".
void ShowGain(Text& text, int amount) {
  constexpr float kNothingGained = 0.35f;
  text.SetText("+" + std::to_string(amount));
  text.GetNode().SetAlpha(amount > 0 ? 1 : kNothingGained);
}

void LogSource(const char* currency, int amount) {
  CustomAnalytics::Instance().logSourceEvent(currency, amount, kScreen);
}

}  // namespace

// isWon_ needs no clearing here, since Book works it out from StarValue.
void ResultScreen::Reset() {
  googlePlayServiceChecked_ = starAnimOver_ = comboAnimOver_ = false;
  coinEarnedValue_ = comboCoinValue_ = StarValue = 0;
}

void ResultScreen::OnEnable() {
  // Book comes first: it sets isWon_, which StarAnimation reads, and its changes have to be in
  // place before saveData.
  Book();
  OfferVideo();
  GameData::Instance().saveData();
  StarAnimation();
}

void ResultScreen::OnDisable() {
  for (const Handle<Node>& star : MainStars) {
    if (star) star->SetActive(false);
  }
}

void ResultScreen::Book() {
  GameData& progress = GameData::Instance();
  // Read before PayWin moves the player on, so the screen and the analytics name the level just
  // played. The stored level counts from zero.
  const int level = progress.UserCurrentLevel() + 1;
  const int best = progress.CoinEarned();
  isWon_ = StarValue > 0;

  AdMobSdkManager& ads = AdMobSdkManager::Instance();
  if (level > 1 && !ads.IsAdEnable()) ads.SetIsAdEnable(true);
  // Reported before the played count goes up and before PayWin changes the progress.
  Report(level);
  progress.IncrementLevelPlayedCount();
  progress.AddRichestChefCoins(best);
  LogSource(CustomAnalytics::Coins_Key, best);

  levelText->SetText(StringConstant::Level + " " + std::to_string(level));
  scoreText->SetText(StringConstant::Score + " " + std::to_string(best));
  NextButtonText->SetText(isWon_ ? StringConstant::Next : StringConstant::Retry);
  HighScore->SetActive(isWon_ && Constant::CurrentLevelHighScore);
  winningChef->SetActive(isWon_);
  losingChef->SetActive(!isWon_);
  // Starts all three at "+0", also for a lost level. PayWin then overwrites the gems and XP.
  for (const auto& text : {energyText, gemsText, xpText}) ShowGain(*text, 0);
  if (isWon_) PayWin();

  // Each payment was credited as it landed; only the combos are still owed.
  coinEarnedValue_ = Constant::CurrentLevelCoin;
  ShowGain(*coinText, coinEarnedValue_);
  const int comboCoins = Constant::CurrentLevelComboCoins;
  // With no combo coins there is nothing to wait for. Otherwise the flag stays false until coins
  // passed to AddCoins have been counted in by OnUpdate.
  comboAnimOver_ = comboCoins <= 0;
  if (comboCoins > 0) {
    // Credited at once, so leaving the screen early costs the player nothing; the later count-up
    // only changes the label.
    progress.AddCoins(comboCoins);
    progress.AddRichestChefCoins(comboCoins);
    LogSource(CustomAnalytics::Coins_Key, comboCoins);
  }
}

void ResultScreen::Report(int level) const {
  const GameData& progress = GameData::Instance();
  CustomAnalytics& analytics = CustomAnalytics::Instance();
  analytics.logLevelCompleteEvent(level, progress.LevelPlayedCount(), StarValue, progress.CoinEarned(),
                                  LevelDesigner::Instance().LevelCoinsTargetList().front(),
                                  Constant::ServedCustomerCount, CustomerManager::Instance()->MaxCustomer(),
                                  AnalyticsData::getInstance().TotalPurchases > 0);
  analytics.logLevelLooseWon(level, isWon_);
}

void ResultScreen::PayWin() {
  GameData& progress = GameData::Instance();
  // Only stars beyond the stored count pay. Three stars after an earlier one give (3 - 1) * 10 =
  // 20 gems, and an equal or lower result gives none. Storing the new count keeps the same stars
  // from paying twice.
  if (StarValue > progress.StarCount()) {
    const int gems = (StarValue - progress.StarCount()) * kGemsPerStar;
    progress.AddGems(gems);
    LogSource(CustomAnalytics::Gems_Key, gems);
    ShowGain(*gemsText, gems);
    progress.SetStarCount(StarValue);
  }
  const int xp = LevelDesigner::Instance().WinXp();
  ShowGain(*xpText, xp);
  progress.AddXpPoints(xp);
  // Last, once the star count has been compared and stored.
  progress.MoveToNextLevel();
}

void ResultScreen::OfferVideo() {
  AdMobSdkManager& ads = AdMobSdkManager::Instance();
  ads.ShowInterstitialAd(kScreen);
  if (!ads.IsRewardedAdAvailable()) return HideVideoButton();
  VideoButton->SetActive(true);
  PulseVideoButton();
}

void ResultScreen::HideVideoButton() {
  // Going inactive also ends the loop in PulseVideoButton. The next button then slides to the
  // middle, keeping its height.
  VideoButton->SetActive(false);
  MoveTo(*NextButton, {0, NextButton->Position().y}, 0.1f, {.realTime = true});
}

Routine ResultScreen::StarAnimation() {
  co_await Seconds{0.5f};
  const float starsTake = StarValue * kStarSeconds;
  const int comboCoins = Constant::CurrentLevelComboCoins;
  if (comboCoins > 0) {
    CustomerManager::Instance()->CreateComboEffect(starsTake + kBreathSeconds, *coinImage,
                                                   Constant::CurrentLevelCombos, comboCoins);
  }
  // Three stars take 1.2 seconds. With combo coins their effect is given a delay of 1.4 and the
  // popup 2.9; without them the popup gets 1.4. These delays run alongside the star loop below,
  // which is why they are worked out beforehand.
  const float popupDelay = starsTake + (comboCoins > 0 ? kComboEffectSeconds : kBreathSeconds);
  // One or the other, so the two popups do not compete for the result screen.
  if (isWon_ && GameData::Instance().isAllGameover()) {
    GameOver::Instance()->OpenGameOverPopUp(popupDelay);
  } else {
    UIManager::Instance()->CheckRateUs(popupDelay);
  }

  for (int star = 0; star < StarValue; ++star) {
    MainStars[star]->SetActive(true);
    co_await Seconds{kStarSeconds};
  }
  // Reached with no stars too, so a lost level also opens its buttons.
  starAnimOver_ = true;
}

Routine ResultScreen::PulseVideoButton() {
  constexpr float kHalfPulse = 0.5f;
  // Checked once per full pulse of one second.
  while (VideoButton->ActiveSelf()) {
    ScaleTo(*VideoButton, 1.05f, kHalfPulse);
    co_await Seconds{kHalfPulse};
    ScaleTo(*VideoButton, 1, kHalfPulse);
    co_await Seconds{kHalfPulse};
  }
}

void ResultScreen::OnUpdate() {
  if (comboCoinValue_ > 0) {
    // Steps of 5 are taken only above 10, so the rest never drops below zero and the test for 0 is
    // met exactly. 23 goes to 18, 13 and 8, then down by ones. Video coins are counted in the same
    // way.
    const int stride = comboCoinValue_ > 10 ? 5 : 1;
    comboCoinValue_ -= stride;
    ShowGain(*coinText, coinEarnedValue_ += stride);
    if (comboCoinValue_ == 0) comboAnimOver_ = true;
  }
  // Done once per level, at the first update in which the buttons work, so not while the
  // animations run or another popup is open.
  if (!googlePlayServiceChecked_ && TakesPresses()) {
    googlePlayServiceChecked_ = true;
    GooglePlayGamesServices::Instance().addCustomerCount();
    GooglePlayGamesServices::Instance().AddScoreToLeaderBoard();
  }
}

bool ResultScreen::TakesPresses() const {
  return starAnimOver_ && comboAnimOver_ && UIManager::Instance()->Accepts(Constant::RESULT_SCREEN);
}

void ResultScreen::OnNextPressed() {
  if (!TakesPresses()) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  (isWon_ ? Constant::ResultNextPressed : Constant::ResultRetryPressed) = true;
  // The flag above has to be set before this call, as it is what records whether the player chose
  // next or retry.
  UIManager::Instance()->CloseResultScreen();
}

void ResultScreen::OnClosePressed() {
  if (!TakesPresses()) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  Constant::ResultClosePressed = true;
  UIManager::Instance()->CloseResultScreen();
}

void ResultScreen::OnDoubleCoinPressed() {
  if (!TakesPresses()) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  AdMobSdkManager& ads = AdMobSdkManager::Instance();
  // The ad may have gone since the button was shown.
  if (!ads.IsRewardedAdAvailable()) return;
  // The reward is set before the ad is shown, so it is in place when the ad pays out.
  ads.setReward(RewardType::RESULT_COINS, kVideoCoins, coinImage);
  ads.ShowRewardedAd(kScreen);
  // Hidden as soon as the video is requested, so it is offered once per result.
  HideVideoButton();
}

void ResultScreen::PlayRewardEffect(int Value) {
  CustomerManager::Instance()->CreateVideoCoinEffect(*coinImage, Value);
}

void ResultScreen::AddReward(int Value) {
  // Raises only the display's count; the purse is credited separately below.
  AddCoins(Value);
  PlaySound(SoundId::STAR_AT_HUD_SOUND);
  GameData::Instance().AddCoins(Value);
  LogSource(CustomAnalytics::Coins_Key, Value);
}

}  // namespace zorvas

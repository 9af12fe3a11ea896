/*
 * Runs a level's display from the objective banner to the closing sign. ResetHud has to come
 * first, since OnUpdate does nothing until it has marked the level as loaded. From then on each
 * update walks the shown coins towards Constant::CurrentLevelCoin, moves the star count with them,
 * passes that count to ResultScreen and refreshes the customers or time left. ShowObjective holds
 * play back while its banner is up, then sets GAMEPLAY and lets the customers start.
 */
#include "kitchen/screens/hud_menu.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/game_time.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/lessons/help_generator.h"
#include "kitchen/screens/play_animation_manager.h"
#include "kitchen/screens/result_screen.h"
#include "kitchen/screens/star_bar.h"
#include "model/constant.h"
#include "model/sound/sound_manager.h"
#include "model/text/string_constant.h"

namespace zorvas {
namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr Vec2 kBelowTheScreen{0, -760};
constexpr float kLastSeconds = 10;
constexpr Color kHurry = Color::Hex(0xe5432e);

// The stride never exceeds a positive gap, so the counter lands exactly on its goal. A gap of 37
// shrinks to 27, 17, 12 and 7, then by ones: 11 steps.
int StrideFor(int gap) { return gap >= 20 ? 10 : gap >= 10 ? 5 : 1; }

}  // namespace

void HudMenu::ResetHud() {
  currentLevelCoins_ = 0;
  currentStarCount_ = 0;
  levelLoaded_ = true;
  bar->SetStarPositions();
  ShowCoins();

  const bool timed = CustomerManager::Instance()->IsTimeBaseLevel();
  TimerObject->SetActive(timed);
  CustomerObject->SetActive(!timed);
  ShowWhatIsLeft();

  Constant::Reset();
  ResultScreen::Instance()->Reset();
}

Routine HudMenu::ShowObjective() {
  Constant::SetCurrentState(Constant::OBJECTIVE_SCREEN);
  RecBookObject->SetActive(false);
  PausePanel->SetActive(false);
  ObjectivePanelBlackScreen->SetActive(true);
  ObjectivePanel->SetActive(true);
  FillObjective();

  co_await Seconds{0.2f};
  PlaySound(SoundId::OBJECTIVE_SOUND);
  MoveTo(*ObjectivePanel, {}, kSlideSeconds, {.ease = Ease::kBack});
  // The slide is not awaited, so these three seconds include its 0.4. From the call to the start
  // of play it takes 0.2 + 3 + 0.4 = 3.6 seconds.
  co_await Seconds{3};
  MoveTo(*ObjectivePanel, kBelowTheScreen, kSlideSeconds, {.ease = Ease::kIn});
  FadeTo(*ObjectivePanelBlackScreen, 0, kSlideSeconds);
  co_await Seconds{kSlideSeconds};

  ObjectivePanel->SetActive(false);
  ObjectivePanelBlackScreen->SetActive(false);
  RecBookObject->SetActive(true);
  PausePanel->SetActive(true);
  Constant::SetCurrentState(Constant::GAMEPLAY);
  CustomerManager::Instance()->startSpwaning = true;
  if (HelpGenerator* help = HelpGenerator::Instance()) help->CheckForReciepeHelp();
}

void HudMenu::FillObjective() {
  const CustomerManager& level = *CustomerManager::Instance();
  TimerGoalObject->SetActive(level.IsTimeBaseLevel());
  CustomerGoalObject->SetActive(!level.IsTimeBaseLevel());
  TimerGoalText->SetText(GetTime(level.getCurrentTime()));
  customerGoalText->SetNumber(level.MaxCustomer());
  coinGoalText->SetText(fmt::format("{} {} {}", StringConstant::Earn, bar->Target(0), StringConstant::Coins));
}

void HudMenu::ShowClosedBaner(bool IsTimeBase) {
  ClosedText->SetText(IsTimeBase ? StringConstant::TIME_UP : StringConstant::CLOSED);
  ClosedBaner->SetInteger("Down", 1);
  closedAtFrame_ = Time::Frame();
}

void HudMenu::playCoinEffct() {
  PlaySound(SoundId::STAR_AT_HUD_SOUND);
  CoinEffect->SetTrigger("Burst");
  PunchScale(*CoinTarget, {0.2f, 0.2f}, 0.3f);
}

void HudMenu::InitPausePanel() { PlayAnimationManager::Instance()->PauseButtonPressed(/*showAd=*/false); }

// A time below zero shows as 00:00, and 75.4 gives 01:15.
std::string HudMenu::GetTime(float time) {
  const long seconds = std::max(std::lrint(time), 0L);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void HudMenu::OnUpdate() {
  if (!levelLoaded_) return;
  WalkCoins();
  ShowWhatIsLeft();

  // The so-close offer can reopen the kitchen.
  constexpr int kFramesOfGrace = 3;
  // Outside play the mark moves along with the frames, so the sign is left as it is and the grace
  // starts anew on return. In play, a last ShowClosedBaner at frame 100 keeps the sign down
  // through frame 103 and lifts it at 104.
  if (Constant::CurrentState() != Constant::GAMEPLAY) {
    closedAtFrame_ = Time::Frame();
  } else if (Time::Frame() - closedAtFrame_ > kFramesOfGrace) {
    ClosedBaner->SetInteger("Down", 0);
  }
}

bool HudMenu::IsCounting() const { return currentLevelCoins_ != Constant::CurrentLevelCoin; }

void HudMenu::WalkCoins() {
  const int gap = Constant::CurrentLevelCoin - currentLevelCoins_;
  if (gap == 0) return;
  if (gap > 0) {
    currentLevelCoins_ += StrideFor(gap);
    // A loop, because one stride can pass more than one target. The bound comes first, so no
    // target beyond the last star is asked for.
    while (currentStarCount_ < StarBar::kStars && currentLevelCoins_ >= bar->Target(currentStarCount_)) {
      PunchScale(*bar->marks[currentStarCount_++], {0.6f, 0.6f}, 0.5f, 5);
    }
  } else {
    // Coins can also be lost. The counter then walks down, and a star goes as soon as the counter
    // is below that star's own target.
    currentLevelCoins_ -= StrideFor(-gap);
    while (currentStarCount_ > 0 && currentLevelCoins_ < bar->Target(currentStarCount_ - 1))
      --currentStarCount_;
  }
  // The result gets the stars of the counter, not of the real coins, so the value is final only
  // once IsCounting is false.
  ResultScreen::Instance()->StarValue = currentStarCount_;
  ShowCoins();
}

void HudMenu::ShowCoins() {
  bar->Show(currentStarCount_, currentLevelCoins_);
  coinText->SetNumber(currentLevelCoins_);
}

void HudMenu::ShowWhatIsLeft() {
  const CustomerManager& level = *CustomerManager::Instance();
  if (level.IsTimeBaseLevel()) {
    TimerText->SetText(GetTime(level.getCurrentTime()));
    TimerText->style.color = level.getCurrentTime() <= kLastSeconds ? kHurry : TextStyle().color;
  } else {
    // Never shows a negative number, even if more customers have spawned than the level's maximum.
    customerText->SetNumber(std::max(level.MaxCustomer() - level.SpawnCount(), 0));
  }
}

}  // namespace zorvas

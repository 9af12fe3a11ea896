/*
 * Offers to prolong a level that is about to end, for stock, gems or a video. ResetHud fills the
 * menu from the level's coins and the player's stock. A payment in OnCoinPressed or a watched
 * video leads to Continue, which puts the state back to GAMEPLAY and grants time or a customer,
 * depending on the kind of level. Closing the menu instead ends the level through OnGameOver. Each
 * press is ignored unless the menu is the screen that accepts input.
 */
#include "kitchen/screens/so_close_menu.h"

#include <fmt/core.h>

#include "kitchen/customers/customer_manager.h"
#include "kitchen/screens/hud_menu.h"
#include "kitchen/screens/level_complete_screen.h"
#include "kitchen/screens/star_bar.h"
#include "kitchen/screens/ui_manager.h"
#include "model/constant.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "model/text/string_constant.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

constexpr char kScreen[] = "SoCloseScreen";
constexpr float kExtraSeconds = 10;

bool IsOpen() { return UIManager::Instance()->Accepts(Constant::SO_CLOSE_SCREEN); }

bool IsTimed() { return CustomerManager::Instance()->IsTimeBaseLevel(); }

// A timed level needs the full ten seconds in stock, so 9 is not enough; otherwise one spare
// customer will do.
bool StockCanPay() {
  const GameData& progress = GameData::Instance();
  return IsTimed() ? progress.EXTRA_TIME() >= kExtraSeconds : progress.EXTRA_CUTOMERS() > 0;
}

int GemPrice() {
  const GameData& progress = GameData::Instance();
  return IsTimed() ? progress.TimePurchaseGemsValue() : progress.CutomerPurchaseGemsValue();
}

}  // namespace

void SoCloseMenu::ResetHud() {
  ShowBar();

  const bool hasVideo = AdMobSdkManager::Instance().IsRewardedAdAvailable();
  VideoButton->SetActive(hasVideo);
  // With a video on offer the use button mirrors the video button about the middle: one at x = 120
  // puts the other at -120. Alone, it is centred.
  UseButton->SetPosition({hasVideo ? -VideoButton->Position().x : 0, UseButton->Position().y});
  Watch->SetText(Tr("Video_Upper"));
  Vedio->SetText(Tr("Video_Lower"));

  const GameData& progress = GameData::Instance();
  TimerObject->SetActive(IsTimed());
  CustomerObject->SetActive(!IsTimed());
  TimeValueText->SetText(fmt::format("{:g}", progress.EXTRA_TIME()));
  CustomerValueText->SetNumber(progress.EXTRA_CUTOMERS());
  GemValueText->SetNumber(GemPrice());
  // Exactly one of the two is shown: the first when the stock can pay, the second when it takes
  // gems.
  GemButtons[0]->SetActive(StockCanPay());
  GemButtons[1]->SetActive(!StockCanPay());
}

void SoCloseMenu::ShowBar() {
  const int stars = HudMenu::Instance()->CurrentStarCount();
  bar->SetStarPositions();
  bar->Show(stars, Constant::CurrentLevelCoin);
  for (int star = 0; star < StarBar::kStars; ++star) {
    targetTexts[star]->SetNumber(bar->Target(star));
    // Only the next star's label is shown. With one star that is index 1; with all of them the
    // minimum keeps it on the last label instead of running past the end.
    targetLabels[star]->SetActive(star == std::min(stars, StarBar::kStars - 1));
  }
  coinText->SetNumber(Constant::CurrentLevelCoin);
  // Moves the coin number to the end of the fill, so it has to follow bar->Show.
  coinTextPosition->SetPosition({bar->FillEnd(), coinTextPosition->Position().y});
}

void SoCloseMenu::OnCoinPressed() {
  if (!IsOpen()) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  GameData& progress = GameData::Instance();
  // Decided once, before anything is taken. Using up the last spare customer would turn
  // StockCanPay false, and the check at the end would then log a gem payment that never happened.
  const bool fromStock = StockCanPay();
  // Nothing has been taken yet and the menu stays open.
  if (!fromStock && progress.GEM() < GemPrice()) return progress.NotEnoughGems();

  if (!fromStock) {
    progress.SubGems(GemPrice());
  } else if (IsTimed()) {
    progress.SubExtraTime(kExtraSeconds);
  } else {
    progress.SubExtraCustomer(1);
  }
  Continue();

  CustomAnalytics& analytics = CustomAnalytics::Instance();
  IsTimed() ? analytics.logNeedMoreTimeClickedEvent() : analytics.logNeedMoreCustomerClickedEvent();
  if (!fromStock) analytics.logSinkEvent(CustomAnalytics::Gems_Key, GemPrice(), kScreen);
}

void SoCloseMenu::OnWatchVideoPressed() {
  if (!IsOpen()) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // The amount is 0 because Continue decides what is granted, on timed levels as well.
  AdMobSdkManager::Instance().setReward(RewardType::REWARD_CUSTOMER, 0);
  AdMobSdkManager::Instance().ShowRewardedAd(kScreen);
}

void SoCloseMenu::OnCustomerVideoWatch() {
  // Does nothing if the menu has been left in the meantime, so a level that has moved on is not
  // reopened.
  if (IsOpen()) Continue();
}

void SoCloseMenu::Continue() {
  UIManager::Instance()->CloseSoCloseScreen();
  // Back in play before the time or customer is added. This is the reopening that HudMenu's grace
  // frames allow for.
  Constant::SetCurrentState(Constant::GAMEPLAY);
  CustomerManager& level = *CustomerManager::Instance();
  IsTimed() ? level.AddExtraTime() : level.AddOneCustomers();
}

void SoCloseMenu::OnClosePressed() {
  if (!IsOpen()) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  UIManager::Instance()->CloseSoCloseScreen();
  // Declining can still be a win, since the first target may already have been reached.
  UIManager::Instance()->OnGameOver(LevelCompleteScreen::FirstTargetReached());
}

}  // namespace zorvas

/*
 * Routes a watched video's reward by its type to the status bar or to the screen concerned.
 * Screens are looked up at the moment of delivery, because the one that offered the video may have
 * closed meanwhile.
 */
#include "app/video_rewards.h"

#include "kitchen/fly_ins/reward_fly_in.h"
#include "kitchen/screens/result_screen.h"
#include "kitchen/screens/so_close_menu.h"
#include "menus/controller/game_manager.h"
#include "menus/daily/reward_manager.h"
#include "model/progress/game_data.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

// Pairs the credit with its analytics event, for the cases where no screen is left to take the
// coins.
void CreditCoins(int coins) {
  GameData::Instance().AddCoins(coins);
  CustomAnalytics::Instance().logSourceEvent(CustomAnalytics::Coins_Key, coins,
                                             AdMobSdkManager::Instance().SourceLoc);
}

}  // namespace

void DeliverVideoReward(const VideoReward& reward) {
  GameHudEffect* statusBar = GameHudEffect::Insatnce.Get();
  const int amount = reward.rewardAmount;
  switch (reward.rewardType) {
    case RewardType::None: return;
    case RewardType::COINS:
      if (statusBar) statusBar->PlayEffect(EFFECT_TYPE::COINS);
      return;
    case RewardType::GEMS:
      if (statusBar) statusBar->PlayEffect(EFFECT_TYPE::GEMS);
      return;
    case RewardType::ENERGY:
      // The flying effect needs both a status bar and a place to start from; lacking either, the
      // energy is added directly.
      if (!statusBar || !reward.srcTramsform) return GameData::Instance().AddEnergy(amount);
      return statusBar->AddEffect(*reward.srcTramsform, nullptr, EFFECT_TYPE::ENERGY, amount);
    case RewardType::RESULT_COINS:
      if (ResultScreen* result = ResultScreen::Instance()) return result->PlayRewardEffect(amount);
      return CreditCoins(amount);
    case RewardType::REWARD_SCREEN_COINS:
      if (GameManager* map = GameManager::Instance()) return map->OpenCongratiuationPanel(true);
      // This credit is the fixed kVideoCoins, not the amount in the reward.
      return CreditCoins(RewardManager::kVideoCoins);
    case RewardType::REWARD_CUSTOMER:
      if (SoCloseMenu* offer = SoCloseMenu::Instance()) offer->OnCustomerVideoWatch();
      return;
  }
}

}  // namespace zorvas

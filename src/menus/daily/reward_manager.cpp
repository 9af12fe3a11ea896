/*
 * Takes a login day from the server's time to the player's coins. The check's answer waits in
 * rewardDay until an update finds the map free, then moves to presentDay as the panel opens.
 * Collecting the box, or closing the scene first, goes through TakePresent, which empties
 * presentDay so that a box is paid once.
 */
#include "menus/daily/reward_manager.h"

#include <algorithm>

#include "engine/world.h"
#include "kitchen/fly_ins/reward_fly_in.h"
#include "menus/controller/game_manager.h"
#include "menus/offers/offer_sequence.h"
#include "model/constant.h"
#include "model/progress/game_data.h"
#include "model/signals.h"
#include "model/tables/table.h"
#include "platform/host.h"
#include "platform/log.h"
#include "progression/help/map_help_generator.h"
#include "services/analytics/custom_analytics.h"
#include "services/time/http_time_request_handler.h"

namespace zorvas {
namespace {

// A bonus is offered only once, so it waits until nothing would refuse or cover it.
bool MapIsFree() {
  const GameManager* map = GameManager::Instance();
  return map && !map->IsLoading() && !map->IsPopUpOpen() && !map->ForceUpdatePopOpen && !map->GiftPopOpen &&
         !OfferSequence::IsPackShowing() && !MapHelpGenerator::Instance()->IsInValidPress();
}

}  // namespace

RewardManager::RewardManager() {
  for (const Table& box : Table::Load("daily_bonus")["coins"].Rows(kBoxes))
    RewardsDaily.push_back(box.As<int>());
}

bool RewardManager::CLEAR_DATA() { return GameData::Instance().CLEAR_DATA; }

void RewardManager::OnCreate() {
  Signals().progressReset.Connect(*this, [this] { rewardDay = presentDay = kNone; });
  // The day is counted already, so quitting in front of its popups must not cost the bonus.
  World::Current().sceneClosing.Connect(*this, [this] {
    if (presentDay != kNone) GameData::Instance().AddCoins(TakePresent());
  });

  HttpTimeRequestHandler& time = HttpTimeRequestHandler::Instance();
  time.serverTimeReady.Connect(*this, [this] {
    // The wipe comes before the check, so that what the check stores survives it.
    if (CLEAR_DATA()) Settings().DeleteAll();
    rewardEngine.checkReward(*this, true);
  });
  // Asked for only after connecting, so that even an immediate answer finds its listener.
  time.GetServerTime();
}

void RewardManager::OnUpdate() {
  // This turns away both day 1 and kNone, which is -1.
  if (rewardDay <= 1 || Constant::CurrentState() != Constant::MAP_SCREEN) return;
  if (GameData::Instance().IsGameStartHelpCompleted() && MapIsFree()) showRewardMenu(rewardDay);
}

void RewardManager::showReward(int day) {
  Log("Current Day = {}", day);
  rewardDay = day;
}

void RewardManager::showRewardMenu(int day) {
  // Day 9 becomes box 6, while day 4 stays 4. Clearing rewardDay afterwards keeps the next update
  // from offering the day again.
  presentDay = std::min(day, kBoxes);
  rewardDay = kNone;
  GameManager::Instance()->OpenDailyBounsPanel();
}

int RewardManager::PresentAmount() const {
  if (presentDay == kNone) return 0;
  return REWARD_2X ? kVideoCoins : RewardsDaily.at(presentDay - 1);
}

void RewardManager::CollectReward(const Node& src) {
  if (presentDay == kNone) return;
  GameHudEffect::Insatnce->AddEffect(src, nullptr, EFFECT_TYPE::COINS, TakePresent());
}

int RewardManager::TakePresent() {
  // Must be read before presentDay is cleared, because without a present the amount is 0.
  const int amount = PresentAmount();
  CustomAnalytics::Instance().logSourceEvent(CustomAnalytics::Coins_Key, amount, "DailyRewardScreen");
  presentDay = kNone;
  return amount;
}

}  // namespace zorvas

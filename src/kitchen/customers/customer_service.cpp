/*
 * Handles what happens to a guest at the counter: taps, dishes handed over and the bill. A tap
 * either collects the money or queues the guest as a target for the chef, whose arrival comes back
 * through StartWorking. Each dish taken raises the patience and the bill, and the last one
 * switches customerSubState_ to WAIT_FOR_BILLING. CollectMoney then sends the coin, and the guest
 * leaves on a later update.
 */
#include "engine/animation/animator.h"
#include "engine/game_time.h"
#include "kitchen/chef/chef.h"
#include "kitchen/customers/customer.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/customers/customer_sound_designer.h"
#include "kitchen/customers/moving_coin.h"
#include "kitchen/customers/order_icon.h"
#include "kitchen/lessons/help_generator.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/power_up_manager.h"
#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"
#include "model/sound/sound_manager.h"
#include "services/games/google_play_games_services.h"

namespace zorvas {

void Customer::OnTap() {
  if (Constant::CurrentState() != Constant::GAMEPLAY) return;
  if (HelpGenerator::Instance() && HelpGenerator::Instance()->IsInValidCustomerPress()) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (customerSubState_ == WAIT_FOR_BILLING) {
    CollectMoney();
  } else {
    Chef::Instance()->AddTarget(*this);
  }
  // A second tap restarts the flash, so two of them do not set the tint at once.
  blink_.Stop();
  blink_ = Blink();
}

Routine Customer::Blink() {
  for (const int phase : {1, 0, 1}) {
    customerAnimator->GetNode().SetTint(TintColor[phase]);
    co_await Seconds{0.1f};
  }
  customerAnimator->GetNode().SetTint({});
}

void Customer::StartWorking(Chef& chef) {
  // The guest may have moved on since it was tapped, so the state is tested afresh when the chef
  // arrives.
  if (customerSubState_ == None) return;
  if (customerSubState_ == WAIT_FOR_BILLING) {
    CollectMoney();
  } else {
    DeliverFood(chef);
  }
  DisableTick();
}

void Customer::DeliverFood(Chef& chef) {
  if (chef.IsChefFree()) {
    TakeOneDish(chef, chef.leftHandPriority == 1, chef.rightHandPriority == 1);
  } else if (TakeOneDish(chef, true, true)) {
    // The first call has emptied its hand, so this one can find a dish in the other. If the order
    // is already complete, it finds nothing.
    TakeOneDish(chef, true, true);
  }
}

// The first ordered dish that one of those hands holds, the left one first.
bool Customer::TakeOneDish(Chef& chef, bool fromLeft, bool fromRight) {
  // The order of the dishes comes before the order of the hands: if A is ordered before B, with B
  // in the left hand and A in the right, A goes first. OnFoodDelivery erases from this list, so
  // the loop has to return straight after it.
  for (const RECEIPE_ID dish : recipeList_) {
    if (fromLeft && chef.leftHandObject.Holds(dish)) {
      OnFoodDelivery(dish);
      chef.ResetLeftHandValues();
      return true;
    }
    if (fromRight && chef.rightHandObject.Holds(dish)) {
      OnFoodDelivery(dish);
      chef.ResetRightHandValues();
      return true;
    }
  }
  return false;
}

void Customer::OnFoodDelivery(RECEIPE_ID dish) {
  currentWaitTime_ = std::min(currentWaitTime_ + fixRewardTime_, maxWaitTime_);
  // Must come before AddToBill, as the patience just regained can lift the mood to HAPPY and so
  // earn the bonus.
  UpdateProgressBar();
  if (mood_ == HAPPY) customerAnimator->SetInteger("CustomerMood", EXPRESS_HAPPYNESS);
  ++orderReceivedCount_;
  AddToBill(dish);
  // Removes a single entry, so a dish ordered twice has to be served twice. The dish must be on
  // the list.
  recipeList_.erase(std::ranges::find(recipeList_, dish));
  HelpGenerator::Report(HELP_POSTION_ID::HELP_POS_CUSTOMER_CLICK);
  CustomerManager::Instance()->CheckCombo(orderIcon->GetNode());

  // One who has given up takes the dish in passing, and neither orders nor pays.
  if (allowExit_) return;
  orderIcon->SetRecipeList(recipeList_);
  if (!recipeList_.empty()) return;
  if (mood_ == HAPPY) CustomerSoundDesigner::play(id_);
  SetBillingState();
}

void Customer::AddToBill(RECEIPE_ID dish) {
  const int price = ReceipeDeseigner::Instance().GetReceipePrice(dish);
  moneyEarned_ += PowerUpManager::Instance().IsPowerUpEnabled(POWERUP_ID::DISH_TIPS) ? 2 * price : price;
  if (mood_ != HAPPY) return;
  const int percent = UpgradeDeseigner::Instance().GetServiceBaseBonus();
  const int vipHundredths = isVip_ ? LevelDesigner::Instance().GetVipTip() : 0;
  // Whole coins for each dish, on the undoubled price: price 45 at 5 percent gives 225 / 100, so
  // 2. With a VIP tip of 300 hundredths it is 525 / 100, so 5.
  bonusEarned_ += (price * percent + vipHundredths) / 100;
}

void Customer::SetBillingState() {
  customerSubState_ = WAIT_FOR_BILLING;
  billingIconAnimator->SetInteger("BillingState", 1);
}

void Customer::CollectMoney() {
  // A tap, the chef's arrival and the timer can all lead here, and the flag lets the first one
  // pay.
  if (std::exchange(moneyCollected_, true)) return;
  coin->SetMoney(moneyEarned_ + bonusEarned_);
  HelpGenerator::Report(HELP_POSTION_ID::HELP_POS_CUSTOMER_MONEY);
  GooglePlayGamesServices::Instance().IncrementCustomerCount();
  billingIconAnimator->SetInteger("BillingState", 0);
}

}  // namespace zorvas

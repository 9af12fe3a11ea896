/*
 * Moves a guest through its visit with two state variables: leg_ while it walks and
 * customerSubState_ while it stands. Init places the guest and lists it with CustomerManager.
 * OnUpdate then either walks towards destination_, with FinishLeg choosing the next leg on
 * arrival, or runs the wait at the counter. Serving and paying change the same patience, mood and
 * billing fields, and WaitAtCounter acts on them at a later update.
 */
#include "kitchen/customers/customer.h"

#include "engine/animation/animator.h"
#include "engine/ui/tap_target.h"
#include "kitchen/chef/walk.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/customers/lesson_rules.h"
#include "kitchen/customers/moving_coin.h"
#include "kitchen/customers/order_icon.h"
#include "kitchen/lessons/help_generator.h"
#include "kitchen/sorting_layers.h"
#include "machines/bars/vertical_progress_bar.h"
#include "model/constant.h"
#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"
#include "platform/log.h"

namespace zorvas {
namespace {

constexpr float kStepDown = 0.36f * kWorldUnit;
constexpr float kSeniorStepDown = 0.3f * kWorldUnit;
constexpr int kLooksPerType = 3;

// That of the dish one waits for longest.
float PatienceFor(const std::vector<RECEIPE_ID>& order) {
  const int percent = UpgradeDeseigner::Instance().GetServiceCustomerPatainceTime();
  float longest = 0;
  for (const RECEIPE_ID dish : order) {
    const float wait = ReceipeDeseigner::Instance().GetReceipeWaitTime(dish);
    // The upgrade lengthens a wait by its percentage: 20 seconds at 10 percent become 22. An empty
    // order leaves longest at 0.
    longest = std::max(longest, wait + wait * percent / 100);
  }
  return longest;
}

// The bounds are inclusive: 60 is still green and happy, 59 is yellow, 39 is red and sad, 9 is red
// and angry.
std::pair<VerticalProgressBar::Type, Customer::Mood> TemperAt(float percent) {
  if (percent >= 60) return {VerticalProgressBar::GREEN, Customer::HAPPY};
  if (percent >= 40) return {VerticalProgressBar::YELLOW, Customer::NORMAL};
  return {VerticalProgressBar::RED, percent >= 10 ? Customer::SAD : Customer::ANGRY};
}

// Goes round by running number and passes over the looks in use. No chance is drawn, so play is not affected.
int FreeLook(int runningNumber, const std::vector<int>& worn) {
  // With running number 4 and look 1 in use, this tries 1 and then returns 2. If all three looks
  // are worn, the fallback below repeats one, here 1.
  for (int step = 0; step < kLooksPerType; ++step) {
    const int look = (runningNumber + step) % kLooksPerType;
    if (std::ranges::count(worn, look) == 0) return look;
  }
  return runningNumber % kLooksPerType;
}

}  // namespace

void Customer::OnCreate() {
  collider->onTap = [this] { OnTap(); };
  // A served dish overwrites the animator's mood but leaves mood_ alone, so mood_ can be written
  // back when the delight ends.
  customerAnimator->OnExit("delight", [this] { CustomerMood(); });
}

void Customer::CustomerMood() { customerAnimator->SetInteger("CustomerMood", mood_); }

void Customer::Init(CUSTOMER_IDS id, int positionId, float fixRewardTime,
                    std::vector<RECEIPE_ID> recipeList) {
  CustomerManager& director = *CustomerManager::Instance();
  id_ = id;
  positionId_ = positionId;
  fixRewardTime_ = fixRewardTime;
  recipeList_ = std::move(recipeList);
  // Reads the member, because the parameter has just been moved from.
  currentWaitTime_ = maxWaitTime_ = PatienceFor(recipeList_);
  Log("MaxWaitTime  {} ---- {}", ToInt(id), maxWaitTime_);

  // Must be read before the node is moved. MoveUp needs this height again to bring the guest back
  // up from the counter.
  walkingHeight_ = GetNode().Position().y;
  GetNode().SetPosition({director.SpawnPosition.x, walkingHeight_});
  GetNode().SetSortingLayer(layer::kCustomerEntry + positionId);
  destination_ = {director.GetCustomerStandPosition(positionId).x, walkingHeight_};
  ChefStandPosition = director.GetChefStandPosition(positionId);
  collider->GetNode().SetName("Customer" + std::to_string(positionId));
  collider->SetEnabled(false);
  SetState(WALK, HAPPY);

  std::vector<int> worn;
  for (const Handle<Customer>& other : director.Customers()) {
    if (other->id_ == id) worn.push_back(other->customerAnimator->GetInteger("Look"));
  }
  customerAnimator->SetInteger("Look", FreeLook(director.SpawnCount(), worn));
  // Comes last, so that the loop above sees the other guests and does not count this one's own
  // look as worn.
  director.OnCustomerEnter(*this);
}

void Customer::SetIsVip(bool isVip) {
  if (!isVip) return;
  isVip_ = true;
  VipCustomer->SetActive(true);
  customerAnimator->SetInteger("Vip", 1);
}

bool Customer::IsAtSamePosition(const ChefTarget& other) const {
  const auto* customer = dynamic_cast<const Customer*>(&other);
  return customer && customer->positionId_ == positionId_;
}

void Customer::SetState(State state, Mood mood) {
  mood_ = mood;
  customerAnimator->SetInteger("CustomerState", state);
  customerAnimator->SetInteger("CustomerMood", mood);
}

void Customer::OnUpdate() {
  // Walking goes on in any game state, while the wait at the counter runs in GAMEPLAY alone.
  if (leg_ != Leg::kNone) {
    if (WalkTowards(GetNode(), destination_, movementSpeed)) FinishLeg();
  } else if (Constant::CurrentState() == Constant::GAMEPLAY) {
    WaitAtCounter();
  }
}

// kNone does not get here, so the last branch is kWalkOut. The leg does not change there, so the
// test is repeated on later updates until the coin has landed. A guest who leaves unserved has
// sent no coin and gets out through allowExit_.
void Customer::FinishLeg() {
  if (leg_ == Leg::kWalkIn) {
    MoveDown();
  } else if (leg_ == Leg::kStepDown) {
    OrderFoodToChef();
  } else if (leg_ == Leg::kStepUp) {
    LeaveCounter();
  } else if (coin->AnimOver() || allowExit_) {
    OnExit();
  }
}

void Customer::MoveDown() {
  leg_ = Leg::kStepDown;
  destination_.y -= id_ == CUSTOMER_IDS::SENIOR_MAN ? kSeniorStepDown : kStepDown;
  GetNode().SetSortingLayer(layer::kCustomerIdol + positionId_);
  SetState(IDOL, HAPPY);
}

void Customer::OrderFoodToChef() {
  leg_ = Leg::kNone;
  customerSubState_ = WAIT_FOR_ORDER;
  // Taps count from here until MoveUp, so OnTap finds customerSubState_ already set.
  collider->SetEnabled(true);
  progressBar->setCurrentWidth(currentWaitTime_, maxWaitTime_);
  orderIcon->SetRecipeList(recipeList_);
  if (LessonAwaitsCustomer()) HelpGenerator::Report(HELP_POSTION_ID::HELP_POS_NONE);
}

void Customer::WaitAtCounter() {
  // With 0 elapsed, neither the patience nor the time left to pay runs down, but a payment already
  // made still sends the guest off.
  const float elapsed = LessonStopsClocks() ? 0 : Time::Delta();
  if (customerSubState_ == WAIT_FOR_BILLING) {
    if (moneyCollected_) {
      MoveUp();
    } else if (maxMoneyCollectionTime_ > 0) {
      maxMoneyCollectionTime_ -= elapsed;
    } else {
      CollectMoney();
    }
  } else if (currentWaitTime_ > 0) {
    currentWaitTime_ -= elapsed;
    UpdateProgressBar();
  } else {
    orderIcon->SetToIdol();
    if (orderReceivedCount_ > 0) {
      SetBillingState();
    } else {
      // Tells OnFoodDelivery not to start billing if the chef still hands over a dish, and
      // FinishLeg not to wait for a coin.
      allowExit_ = true;
      MoveUp();
    }
  }
}

void Customer::UpdateProgressBar() {
  // With 12 of 30 seconds left this is 40, so the bar is yellow and the mood NORMAL.
  const auto [type, mood] = TemperAt(currentWaitTime_ * 100 / maxWaitTime_);
  // Only on a change, or it would cut the delight at a dish short.
  if (mood != mood_) customerAnimator->SetInteger("CustomerMood", mood_ = mood);
  progressBar->SetBarType(type);
  progressBar->setCurrentWidth(currentWaitTime_, maxWaitTime_);
}

void Customer::MoveUp() {
  // The stand is free as soon as the guest steps back, so the next one can be sent there while
  // this one walks out. positionId_ is kept, as LeaveCounter still needs it for the sorting layer.
  CustomerManager::Instance()->RemoveCutomerFromStandPosition(positionId_);
  leg_ = Leg::kStepUp;
  destination_.y = walkingHeight_;
  collider->SetEnabled(false);
}

void Customer::LeaveCounter() {
  leg_ = Leg::kWalkOut;
  destination_.x = CustomerManager::Instance()->ExitPosition.x;
  GetNode().SetSortingLayer(layer::kCustomerExit + positionId_);
  SetState(WALK, mood_);
}

void Customer::OnExit() {
  // Comes off the manager's list before the node goes. The level cannot end while that list has
  // anyone in it.
  CustomerManager::Instance()->OnCustomerExit(*this);
  GetNode().Destroy();
}

}  // namespace zorvas

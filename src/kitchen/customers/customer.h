#pragma once

#include <array>
#include <vector>

#include "kitchen/chef/chef_target.h"
#include "model/ids/kitchen_ids.h"

namespace zorvas {

class Animator;
class MovingCoin;
class OrderIcon;
class TapArea;
class VerticalProgressBar;

// One guest. Once placed it runs itself: it walks to its stand, orders, loses patience, takes dishes from the
// chef, pays and leaves. One whose patience runs out pays for what it has had.
class Customer : public ChefTarget {
 public:
  // The values of "CustomerState" and "CustomerMood".
  enum State { IDOL, WALK };
  enum Mood { NORMAL, HAPPY, ANGRY, SAD, EXPRESS_HAPPYNESS };

  Handle<TapArea> collider;  // its node is named "Customer0" to "Customer3", by the stand
  Handle<Node> VipCustomer;
  std::array<Color, 2> TintColor;
  float movementSpeed = 5;  // world units a second
  Handle<VerticalProgressBar> progressBar;
  Handle<Animator> customerAnimator;
  Handle<Animator> billingIconAnimator;
  Handle<OrderIcon> orderIcon;
  Handle<MovingCoin> coin;

  // Starts the walk in. `fixRewardTime` is the patience that each dish gives back.
  void Init(CUSTOMER_IDS id, int positionId, float fixRewardTime, std::vector<RECEIPE_ID> recipeList);
  void SetIsVip(bool isVip);

  void StartWorking(Chef& chef) override;
  bool IsAtSamePosition(const ChefTarget& other) const override;

  // What the screen shows.
  CUSTOMER_IDS Id() const { return id_; }
  int PositionId() const { return positionId_; }
  bool IsVip() const { return isVip_; }
  bool IsWaitingForOrder() const { return leg_ == Leg::kNone && customerSubState_ == WAIT_FOR_ORDER; }
  bool IsWaitingToPay() const {
    return leg_ == Leg::kNone && customerSubState_ == WAIT_FOR_BILLING && !moneyCollected_;
  }
  bool IsLeaving() const { return leg_ > Leg::kNone; }
  // The dishes still to be served.
  const std::vector<RECEIPE_ID>& RecipeList() const { return recipeList_; }
  // From 1 down to 0.
  float Patience() const { return maxWaitTime_ > 0 ? currentWaitTime_ / maxWaitTime_ : 0; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  enum SubState { None = -1, WAIT_FOR_ORDER, WAIT_FOR_BILLING };
  enum class Leg { kWalkIn, kStepDown, kNone, kStepUp, kWalkOut };

  // Coming, waiting and going (customer.cpp).
  void SetState(State state, Mood mood);
  // The delight at a dish has ended: back to the present mood.
  void CustomerMood();
  void FinishLeg();
  void MoveDown();
  void OrderFoodToChef();
  void WaitAtCounter();
  void UpdateProgressBar();
  void MoveUp();
  void LeaveCounter();
  void OnExit();

  // Being served and paying (customer_service.cpp).
  void OnTap();
  Routine Blink();
  void DeliverFood(Chef& chef);
  bool TakeOneDish(Chef& chef, bool fromLeft, bool fromRight);
  void OnFoodDelivery(RECEIPE_ID dish);
  void AddToBill(RECEIPE_ID dish);
  void SetBillingState();
  void CollectMoney();

  CUSTOMER_IDS id_ = CUSTOMER_IDS::BOY;
  int positionId_ = -1;
  bool isVip_ = false;
  std::vector<RECEIPE_ID> recipeList_;

  Leg leg_ = Leg::kWalkIn;
  Vec2 destination_;
  float walkingHeight_ = 0;
  Mood mood_ = HAPPY;
  SubState customerSubState_ = None;
  Routine blink_;

  float fixRewardTime_ = 0;
  float currentWaitTime_ = 0;
  float maxWaitTime_ = 0;
  float maxMoneyCollectionTime_ = 5;  // left until the bill is paid without a tap

  int orderReceivedCount_ = 0;
  int moneyEarned_ = 0;
  int bonusEarned_ = 0;
  bool moneyCollected_ = false;
  bool allowExit_ = false;  // leaves unserved, so there is no coin to wait for
};

}  // namespace zorvas

/*
 * Moves the chef through a queue of visits and keeps the two hands, their priorities and the
 * animators in step. AddTarget queues a visit and SelectTarget begins it; OnUpdate walks until the
 * chef is close, lets the target trade with the hands, and goes on to the next visit. `move_` is
 * true from selection to arrival, so the current visit is no longer in the queue. Code that
 * changes `state_` or a hand has to be followed by SetHeroAnim, which passes both on to the
 * pictures.
 */
#include "kitchen/chef/chef.h"

#include "engine/animation/animator.h"
#include "kitchen/chef/recipe_handler.h"
#include "kitchen/chef/walk.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/power_up_manager.h"
#include "model/design/upgrade_deseigner.h"
#include "model/sound/sound_manager.h"
#include "platform/host.h"

namespace zorvas {

int Chef::LoadChefId() {
  const int stored = Settings().GetInt("ChefId", Constant::ChefId);
  // A stored id outside 0 to kChefCount - 1 becomes 0.
  return Constant::ChefId = stored >= 0 && stored < kChefCount ? stored : 0;
}

void Chef::OnCreate() {
  for (const char* pose : {"happy", "sad"}) chefFrontAnimator->OnExit(pose, [this] { ChefBehaviour(); });
}

void Chef::ChefBehaviour() { chefFrontAnimator->SetInteger("ChefState", state_); }

void Chef::ResetChef() {
  const LevelDesigner& levels = LevelDesigner::Instance();
  const PowerUpManager& powerUps = PowerUpManager::Instance();
  const int percent = UpgradeDeseigner::Instance().GetServiceSpeedPercentage();
  // The percentage is added to the base: a base of 5 with 20 percent gives 6. The power-up below
  // then adds a fixed amount.
  walkSpeed_ = levels.ChefWalkSpeed * percent / 100 + levels.ChefWalkSpeed;
  if (levels.AreaIndex() != kChawlArea && powerUps.IsPowerUpEnabled(POWERUP_ID::SPEED_UP_CHEF)) {
    walkSpeed_ += powerUps.ChefSpeedUpValue;
  }
  SetHeroAnim();
}

void Chef::OnUpdate() {
  if (move_ && WalkTowards(GetNode(), currentSelectedTarget_.TargetPosition, walkSpeed_)) {
    PerformChefWorkAtTargetLocation();
  }
  // Comes after the work, so a dish taken in this frame is ranked at once.
  setPrority();
}

void Chef::AddTarget(ChefTarget& target) {
  if (Constant::CurrentState() != Constant::GAMEPLAY) return;
  chefQueueObjectsList_.push_back({target, target.ChefStandPosition});
  target.ShowTick();
  if (!move_) SelectTarget();
}

// The queue must not be empty; both callers see to that.
void Chef::SelectTarget() {
  const Handle<ChefTarget> from = currentSelectedTarget_.QuedObject;
  currentSelectedTarget_ = chefQueueObjectsList_.front();
  chefQueueObjectsList_.pop_front();

  const Handle<ChefTarget>& to = currentSelectedTarget_.QuedObject;
  // A previous target that is missing or gone counts as being elsewhere. At the same position the
  // pose stays IDOL, and the next update does the work.
  if (!from || !to || !to->IsAtSamePosition(*from)) {
    state_ = WALK;
    Face(currentSelectedTarget_.TargetPosition);
  }
  SetHeroAnim();
  move_ = true;
}

void Chef::Face(Vec2 point) {
  // A positive scale faces left, so a point to the right, or at the same x, gives -1.
  const float side = point.x >= GetNode().Position().x ? -1 : 1;
  // Hands are swapped only when the scale changes. The pictures follow when SelectTarget calls
  // SetHeroAnim.
  if (GetNode().Scale().x != side * CheflocalScale) FlipHand();
  GetNode().SetScale({side * CheflocalScale, CheflocalScale});
  // A held dish should look like the one in the order bubble, not its mirror image.
  leftHandRecipeHandler->GetNode().SetScale({side, 1});
  rightHandRecipeHandler->GetNode().SetScale({side, 1});
}

// Keeps each dish on its side of the screen when the chef is mirrored.
void Chef::FlipHand() {
  std::swap(leftHandObject, rightHandObject);
  std::swap(leftHandPriority, rightHandPriority);
  std::swap(leftHandSource_, rightHandSource_);
}

void Chef::PerformChefWorkAtTargetLocation() {
  // If the target has gone, the visit still ends here and the queue moves on.
  if (ChefTarget* target = currentSelectedTarget_.QuedObject.Get()) WorkAt(*target);
  state_ = IDOL;
  SetHeroAnim();
  move_ = false;
  if (!chefQueueObjectsList_.empty()) SelectTarget();

  // Only now is it settled which way she faces, and so which hand each new dish lands in.
  if (leftHandSource_) leftHandRecipeHandler->SlideFrom(*leftHandSource_);
  if (rightHandSource_) rightHandRecipeHandler->SlideFrom(*rightHandSource_);
  leftHandSource_ = rightHandSource_ = nullptr;
}

void Chef::WorkAt(ChefTarget& target) {
  const RECEIPE_ID left = leftHandObject.id;
  const RECEIPE_ID right = rightHandObject.id;
  target.StartWorking(*this);
  chefFrontAnimator->SetTrigger("Reach");
  // An emptied hand changes its id too, but SlideFrom ignores a hand that holds nothing.
  if (leftHandObject.id != left) leftHandSource_ = target.GetNode();
  if (rightHandObject.id != right) rightHandSource_ = target.GetNode();
}

// The first hand filled gets 1 and the second stays at 0. When the first is emptied, the other
// moves up to 1. If both fill at once, the left one leads.
void Chef::setPrority() {
  if (leftHandObject.IsEmpty()) leftHandPriority = 0;
  if (rightHandObject.IsEmpty()) rightHandPriority = 0;
  if (leftHandPriority == 1 || rightHandPriority == 1) return;
  if (!leftHandObject.IsEmpty()) {
    leftHandPriority = 1;
  } else if (!rightHandObject.IsEmpty()) {
    rightHandPriority = 1;
  }
}

void Chef::SetLeftHandValues(RECEIPE_ID id, int quality) {
  leftHandObject = {id, quality};
  SetHeroAnim();
}

void Chef::SetRightHandValues(RECEIPE_ID id, int quality) {
  rightHandObject = {id, quality};
  SetHeroAnim();
}

void Chef::ResetHandValues() {
  leftHandObject.reset();
  rightHandObject.reset();
  SetHeroAnim();
}

void Chef::SetHeroAnim() {
  chefFrontAnimator->SetInteger("ChefState", state_);
  chefFrontAnimator->SetInteger("LeftHandId", leftHandObject.id);
  chefFrontAnimator->SetInteger("RightHandId", rightHandObject.id);
  leftHandRecipeHandler->SetRecObject(leftHandObject);
  rightHandRecipeHandler->SetRecObject(rightHandObject);
}

void Chef::SetWinAnim() {
  PlaySound(SoundId::CHEER_UP_SOUND);
  StrikePose(HAPPY);
}

void Chef::SetLooseAnim() { StrikePose(ANGRY); }

void Chef::StrikePose(Pose pose) {
  // Must come before the pose is set, because it writes `state_` to "ChefState".
  ResetHandValues();
  // An emptied hand keeps its picture; the pose must not show a dish.
  leftHandRecipeHandler->Reset();
  rightHandRecipeHandler->Reset();
  // `state_` itself is left alone, so ChefBehaviour can restore it when the clip ends.
  chefFrontAnimator->SetInteger("ChefState", pose);
}

}  // namespace zorvas

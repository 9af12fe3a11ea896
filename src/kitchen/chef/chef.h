#pragma once

#include <deque>

#include "engine/singleton.h"
#include "kitchen/chef/chef_target.h"
#include "kitchen/chef/hand_object.h"

namespace zorvas {

class Animator;
class RecipeHandler;

// One visit. It keeps the stand position, because a customer may have left by the time the chef gets there.
struct ChefQueueObject {
  Handle<ChefTarget> QuedObject;
  Vec2 TargetPosition;
};

// The kitchen's only worker. Each accepted tap queues a visit; the chef walks to the targets in order and
// offers them two hands, and the target decides what is traded.
class Chef : public SceneSingleton<Chef> {
 public:
  // The values of "ChefState".
  enum Pose { IDOL, WALK, BACK_WALK, HAPPY, ANGRY };

  static constexpr float CheflocalScale = 0.9f;

  // The avatar that the player has chosen, which also becomes Constant::ChefId.
  static int LoadChefId();

  Handle<Animator> chefFrontAnimator;
  Handle<RecipeHandler> leftHandRecipeHandler;
  Handle<RecipeHandler> rightHandRecipeHandler;

  // Change the hands only through the operations below. The one that has held its dish longer has priority 1.
  HandObject leftHandObject;
  HandObject rightHandObject;
  int leftHandPriority = 0;
  int rightHandPriority = 0;

  // Ignored outside play.
  void AddTarget(ChefTarget& target);
  bool IsWalking() const { return move_; }
  // The one being walked to included.
  int PendingVisits() const { return static_cast<int>(chefQueueObjectsList_.size()) + move_; }

  // At least one hand is empty.
  bool IsChefFree() const { return leftHandObject.IsEmpty() || rightHandObject.IsEmpty(); }
  void SetLeftHandValues(RECEIPE_ID id, int quality);
  void SetRightHandValues(RECEIPE_ID id, int quality);
  void ResetLeftHandValues() { SetLeftHandValues(RECEIPE_ID::NONE, HandObject::kFresh); }
  void ResetRightHandValues() { SetRightHandValues(RECEIPE_ID::NONE, HandObject::kFresh); }
  void ResetHandValues();

  // The poses at the end of a level. Both empty the hands; queued visits go on.
  void SetWinAnim();
  void SetLooseAnim();

 protected:
  void OnCreate() override;
  void OnStart() override { ResetChef(); }
  void OnUpdate() override;

 private:
  void ResetChef();
  // A pose's clip has ended: back to standing or walking.
  void ChefBehaviour();
  void SelectTarget();
  void Face(Vec2 point);
  void FlipHand();
  void PerformChefWorkAtTargetLocation();
  void WorkAt(ChefTarget& target);
  void setPrority();
  void SetHeroAnim();
  void StrikePose(Pose pose);

  std::deque<ChefQueueObject> chefQueueObjectsList_;
  ChefQueueObject currentSelectedTarget_;
  // Where the dish that a hand has just taken came from.
  Handle<Node> leftHandSource_;
  Handle<Node> rightHandSource_;
  Pose state_ = IDOL;
  float walkSpeed_ = 0;  // world units a second
  bool move_ = false;
};

}  // namespace zorvas

#pragma once

#include "kitchen/chef/chef_target.h"
#include "kitchen/chef/hand_object.h"
#include "machines/machine_ids.h"

namespace zorvas {

class Animator;

// Anything in a kitchen that the chef can be sent to: a cooker, a station, a shelf, the dustbin. A tap queues
// a visit and shows a tick; when the chef arrives, the machine trades dishes with her hands. Its node is
// named for its placement and is as large as its tap area.
class Machine : public ChefTarget {
 public:
  // On a child node, so that a punch leaves the tap area as it is.
  Handle<Animator> machineAnimator;

  // Call once, after the kind, the placement and the stand position are set.
  virtual void Init(bool isLocked, int upgradeLevel);
  void StartWorking(Chef& chef) override;
  // Machines of one kind count as one spot.
  bool IsAtSamePosition(const ChefTarget& other) const override;
  // Burners and assemblers are loaded by other machines; the rest ignore it.
  virtual void StartCooking(MACHINE_STATE /*state*/, MACHINE_RECEIPE_TYPE /*type*/) {}

  // Queues a visit, unless play is stopped, the machine is locked or a lesson refuses.
  void OnTap();

  MACHINE_IDS MachineType() const { return machineType_; }
  void SetMachineType(MACHINE_IDS type) { machineType_ = type; }
  ALL_MACHINE_IDS MachineId() const { return machineId_; }
  void SetMachineId(ALL_MACHINE_IDS id) { machineId_ = id; }
  bool IsLocked() const { return isLocked_; }
  int UpgradeLevel() const { return upgradeLevel_; }

  // What a player can see on it.
  MACHINE_STATE MachineState() const { return machineState_; }
  MACHINE_RECEIPE_TYPE RecipeType() const { return recipeType_; }
  // The dish being made or kept, and its quality. They mean nothing while no slot is in use.
  RECEIPE_ID CurrentRecipeId() const { return currentRecipeId_; }
  int CurrentRecipeQuality() const { return currentRecipeQuality_; }
  bool IsBurned() const { return currentRecipeQuality_ <= 0; }
  // How many of its cups, bowls or grills are in that state. Everything else has one slot, or none if locked;
  // a shelf with a dish is READY.
  virtual int SlotsIn(MACHINE_STATE state) const { return !isLocked_ && machineState_ == state ? 1 : 0; }
  // What a visit would put into an empty hand now, or NONE.
  virtual RECEIPE_ID ReadyDish() const { return RECEIPE_ID::NONE; }
  // What this machine turns a held dish into, or NONE if it has no use for it.
  virtual RECEIPE_ID GetNewReceipe(RECEIPE_ID /*held*/) const { return RECEIPE_ID::NONE; }
  bool IsValidReceipe(RECEIPE_ID held) const { return GetNewReceipe(held) != RECEIPE_ID::NONE; }

 protected:
  static constexpr Vec2 kPunch{0.2f, 0.2f};
  static constexpr float kPunchSeconds = 0.3f;

  static void MachineClickSound();
  static void DishReadySound();

  // The machine's own part of a visit.
  virtual void Trade(Chef& chef) = 0;
  // Asked before the lesson is, so that a dropped tap never moves a lesson on.
  virtual bool TakesTaps() const { return true; }
  virtual void ShowTap();

  bool AtRest() const;
  void SetState(MACHINE_STATE state);

  RECEIPE_ID currentRecipeId_ = RECEIPE_ID::NONE;
  int currentRecipeQuality_ = HandObject::kFresh;
  MACHINE_RECEIPE_TYPE recipeType_ = MACHINE_RECEIPE_TYPE::NONE;

 private:
  MACHINE_IDS machineType_ = MACHINE_IDS::NONE;
  ALL_MACHINE_IDS machineId_ = ALL_MACHINE_IDS::NONE;
  MACHINE_STATE machineState_ = MACHINE_STATE::IDLE;
  int upgradeLevel_ = 0;
  bool isLocked_ = true;
};

}  // namespace zorvas

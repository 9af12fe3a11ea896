#pragma once

#include "engine/node.h"

namespace zorvas {

class Chef;

// Something the chef can be sent to: a machine or a customer. Its tick mark shows while visits are pending.
class ChefTarget : public Component {
 public:
  // Where the chef's feet stand, on the stage.
  Vec2 ChefStandPosition;
  Handle<Node> tickMark;

  // The chef has arrived. The target trades dishes with the two hands and calls DisableTick.
  virtual void StartWorking(Chef& chef) = 0;
  // The chef goes from `other` to this one without walking or turning.
  virtual bool IsAtSamePosition(const ChefTarget& other) const = 0;

  void ShowTick();
  int TickCount() const { return tickCount_; }

 protected:
  // Takes effect at the end of the frame.
  Routine DisableTick();

 private:
  int tickCount_ = 0;
};

}  // namespace zorvas

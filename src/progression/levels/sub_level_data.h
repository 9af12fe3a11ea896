#pragma once

#include "engine/node.h"
#include "model/save/area_records.h"

namespace zorvas {

class Animator;
class Text;

// One button of the level list: locked, new, or played with its stars. The level that the last win earned
// unlocks before the player's eyes.
class SubLevelData : public Component {
 public:
  // The level button that is being pressed, if the pressed control is one.
  static const SubLevelData* Pressed();

  void UnlockLevel();

  int levelNumber = 0;  // from 0
  Handle<Animator> animator;
  Handle<Text> levelText;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { CancelInvokes(); }
  void Show(LEVEL_STATUS status);

  LEVEL_STATUS levelStatus = LEVEL_STATUS::LOCKED;
  bool unlocked = false;  // the unlock has been scheduled
};

}  // namespace zorvas

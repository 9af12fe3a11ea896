/*
 * Keeps one level button in step with the saved status of its level. OnEnable reads that status,
 * and Show turns it into animator values. A level about to unlock is drawn as locked until
 * OnUpdate finds the level screen current and schedules UnlockLevel, which saves the new status.
 */
#include "progression/levels/sub_level_data.h"

#include "engine/animation/animator.h"
#include "engine/input.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "model/constant.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"

namespace zorvas {
namespace {

using enum LEVEL_STATUS;

constexpr float kUnlockDelay = 0.1f;

}  // namespace

const SubLevelData* SubLevelData::Pressed() {
  const Node* control = World::Current().GetInput().SelectedControl();
  return control ? control->Get<SubLevelData>() : nullptr;
}

void SubLevelData::OnEnable() {
  // Hiding the button cancels a scheduled unlock, so the mark is cleared to let it be scheduled
  // again.
  unlocked = false;
  levelText->SetNumber(levelNumber + 1);
  Show(GameData::Instance().GetLevelStatus(levelNumber));
}

void SubLevelData::OnUpdate() {
  if (levelStatus != GOING_TO_UNLOCKED || unlocked || Constant::CurrentState() != Constant::LEVEL_SCREEN)
    return;
  // Set before the delay runs, or each frame until then would schedule another unlock.
  unlocked = true;
  Invoke(kUnlockDelay, [this] { UnlockLevel(); });
}

void SubLevelData::UnlockLevel() {
  animator->SetTrigger("Unlock");
  PlaySound(SoundId::UNLOCK_SOUND);
  // The status is saved only now: a button hidden within the 0.1 second delay still finds its
  // level waiting to unlock next time.
  GameData::Instance().setLevelStatus(levelNumber, UNLOCKED_NOT_PLAYED);
  Show(UNLOCKED_NOT_PLAYED);
}

void SubLevelData::Show(LEVEL_STATUS status) {
  levelStatus = status;
  const LEVEL_STATUS look = status == GOING_TO_UNLOCKED ? LOCKED : status;
  animator->SetInteger("Status", look);
  animator->SetInteger("Stars", look == UNLOCKED_PLAYED ? GameData::Instance().GetStarCount(levelNumber) : 0);
  levelText->GetNode().SetActive(look != LOCKED);
}

}  // namespace zorvas

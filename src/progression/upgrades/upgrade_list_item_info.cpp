/*
 * Keeps a list row in step with the progress store by asking it on every update. The level's dots
 * and picture are redrawn only when the stored level differs from the one last drawn, while title,
 * card and marks are set anew each time. A tap goes through the help's press gate, then stores the
 * selection and calls the manager's setItemInfo. The two machine rows differ only in the position
 * they report to that gate.
 */
#include "progression/upgrades/upgrade_list_item_info.h"

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/sound/sound_manager.h"
#include "progression/help/map_help_generator.h"
#include "progression/upgrades/food_upgrade_manager.h"
#include "progression/upgrades/upgrade_picture.h"

namespace zorvas {
namespace {

using enum MAP_HELP_POSTION_ID;

constexpr float kLockedAlpha = 0.55f;

}  // namespace

void UpgradeListItemInfo::OnSelection() {
  if (MapHelpGenerator::Instance()->IsInValidPress(HelpPosition())) return;
  item.Select();
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  FoodUpgradeManager::Instance()->setItemInfo();
}

void UpgradeListItemInfo::OnEnable() {
  ShowLevel();
  OnUpdate();
}

void UpgradeListItemInfo::OnUpdate() {
  // OnEnable has already taken over the current level, so a level gained while the row was
  // disabled appears without a punch. Going from 2 to 3, the dot at index 2 punches, so a row
  // needs at least as many dots as its item has levels.
  if (item.Level() != currentUpgradeLevel) {
    ShowLevel();
    picture->Refresh();
    if (currentUpgradeLevel > 0)
      PunchScale(DotImages.at(currentUpgradeLevel - 1)->GetNode(), {0.9f, 0.9f}, 0.45f);
  }

  // A food's last level may rename it, and so may the language.
  Tittle->SetText(item.Title());
  const bool open = item.IsUnlocked();
  BgImage->SetSprite(item.IsSelected() ? "ui/panels/card-gold"
                     : open            ? "ui/panels/card"
                                       : "ui/panels/card-dim");
  picture->GetNode().SetAlpha(open ? 1 : kLockedAlpha);
  recommended->SetActive(item.IsRecommended());
  // The three marks exclude one another: recommended hides both others, and of those one needs the
  // item locked and the other needs it open.
  locked->SetActive(!open && !item.IsRecommended());
  complete->SetActive(open && item.IsComplete() && !item.IsRecommended());
}

void UpgradeListItemInfo::ShowLevel() {
  currentUpgradeLevel = item.Level();
  for (int dot = 0; dot < std::ssize(DotImages); ++dot) {
    DotImages[dot]->SetSprite(dot < currentUpgradeLevel ? "upgrades/marks/pip-on" : "upgrades/marks/pip-off");
  }
}

MAP_HELP_POSTION_ID MachineListItemInfo::HelpPosition() const {
  // Once the help has moved on to the button, a double tap on the row must not end it with nothing bought.
  const MapHelpGenerator& help = *MapHelpGenerator::Instance();
  if (help.IsShowingHelp() && help.GetStepID() == HELP_POS_BUTTON) return HELP_POS_NONE;
  // The enum converts to an UpgradeItem here, so tab and id must both match.
  return item == MACHINE_IDS::STOVE ? HELP_POS_MACHINE_ITEM : HELP_POS_NONE;
}

MAP_HELP_POSTION_ID SuperStoveItemInfo::HelpPosition() const {
  return item == MACHINE_IDS::SUPER_STOVE_FOR_DEVELOPER ? HELP_POS_MACHINE_PURCHASE_ITEM : HELP_POS_NONE;
}

}  // namespace zorvas

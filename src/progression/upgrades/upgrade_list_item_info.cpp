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

constexpr float kLockedAlpha = 0.55f;

MAP_HELP_POSTION_ID HelpPositionOf(const UpgradeItem& item) {
  switch (item.Machine()) {
    case MACHINE_IDS::STOVE: return MAP_HELP_POSTION_ID::HELP_POS_MACHINE_ITEM;
    case MACHINE_IDS::SUPER_STOVE_FOR_DEVELOPER: return MAP_HELP_POSTION_ID::HELP_POS_MACHINE_PURCHASE_ITEM;
    default: return MAP_HELP_POSTION_ID::HELP_POS_NONE;
  }
}

}  // namespace

void UpgradeListItemInfo::OnSelection() {
  if (MapHelpGenerator::Instance()->IsInValidPress(HelpPositionOf(item))) return;
  item.Select();
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  FoodUpgradeManager::Instance()->setItemInfo();
}

void UpgradeListItemInfo::OnEnable() {
  ShowLevel();
  OnUpdate();
}

void UpgradeListItemInfo::OnUpdate() {
  if (item.Level() != currentUpgradeLevel) {
    ShowLevel();
    picture->Refresh();
    if (currentUpgradeLevel > 0)
      PunchScale(DotImages.at(currentUpgradeLevel - 1)->GetNode(), {0.9f, 0.9f}, 0.45f);
  }

  const bool open = item.IsUnlocked();
  BgImage->SetSprite(item.IsSelected() ? "ui/panels/card-gold"
                     : open            ? "ui/panels/card"
                                       : "ui/panels/card-dim");
  picture->GetNode().SetAlpha(open ? 1 : kLockedAlpha);
  recommended->SetActive(item.IsRecommended());
  locked->SetActive(!open && !item.IsRecommended());
  complete->SetActive(open && item.IsComplete() && !item.IsRecommended());
}

void UpgradeListItemInfo::ShowLevel() {
  currentUpgradeLevel = item.Level();
  // A food's last level may rename it.
  Tittle->SetText(item.Title());
  for (int dot = 0; dot < std::ssize(DotImages); ++dot) {
    DotImages[dot]->SetSprite(dot < currentUpgradeLevel ? "upgrades/marks/pip-on" : "upgrades/marks/pip-off");
  }
}

}  // namespace zorvas

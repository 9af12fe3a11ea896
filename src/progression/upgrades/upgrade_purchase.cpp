#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "progression/help/map_help_generator.h"
#include "progression/upgrades/food_upgrade_manager.h"
#include "progression/upgrades/upgrade_detail_panel.h"
#include "progression/upgrades/upgrade_picture.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

// Opens the shop and takes nothing when the player is short.
bool Pay(const UpgradeItem& item, int price) {
  GameData& progress = GameData::Instance();
  if (item.CostsCoins()) {
    const bool enough = progress.COIN() >= price;
    enough ? progress.SubCoins(price) : progress.NotEnoughCoins();
    return enough;
  }
  const bool enough = progress.GEM() >= price;
  enough ? progress.SubGems(price) : progress.NotEnoughGems();
  return enough;
}

void RaiseLevel(const UpgradeItem& item) {
  GameData& progress = GameData::Instance();
  switch (item.Tab()) {
    case UpGradeScreenId::FoodScreen: return progress.upgradeIngredientUpgradeLevel(item.Food());
    case UpGradeScreenId::ChefScreen: return progress.UpgradeServiceUpgradeLevel(item.Service());
    default: return progress.UpgradeMachineUpgradeLevel(item.Machine());
  }
}

void Report(const UpgradeItem& item, int price) {
  CustomAnalytics& analytics = CustomAnalytics::Instance();
  analytics.logSinkEvent(item.CostsCoins() ? CustomAnalytics::Coins_Key : CustomAnalytics::Gems_Key, price,
                         "UpgradeScreen");
  switch (item.Tab()) {
    case UpGradeScreenId::FoodScreen:
      return analytics.logRecipeUpgradeEvent(item.Id(), item.Level(), price, "Coin");
    case UpGradeScreenId::ChefScreen:
      return analytics.logChefUpgradeEvent(item.Id(), item.Level(), price, "Gem");
    default: return analytics.logEquipmentUpgradeEvent(item.Id(), item.Level(), price, "Gem");
  }
}

}  // namespace

void FoodUpgradeManager::OnUpgradeButtonPress() {
  if (ShownTab() == UpGradeScreenId::None) return;
  const UpgradeItem item = UpgradeItem::SelectedOn(ShownTab());
  const auto position = item == MACHINE_IDS::STOVE ? MAP_HELP_POSTION_ID::HELP_POS_MACHINE_ITEM
                                                   : MAP_HELP_POSTION_ID::HELP_POS_NONE;
  if (MapHelpGenerator::Instance()->IsInValidPress(position)) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (item.IsPremium()) return OnMachinePurchase(item.Machine());
  if (!item.IsComplete()) BuyNextLevel(item);
}

void FoodUpgradeManager::BuyNextLevel(const UpgradeItem& item) {
  const int price = item.NextCost().price;
  if (!Pay(item, price)) return;
  RaiseLevel(item);
  PlayUpgradeEffect();
  Report(item, price);
}

void FoodUpgradeManager::OnMachinePurchase(MACHINE_IDS kind) {
  const UpgradeItem item = kind;
  if (!item.IsPremium() || item.IsComplete()) return;
  GameData::Instance().PurChaseMachine(kind);
  PlayUpgradeEffect();
}

void FoodUpgradeManager::PlayUpgradeEffect() {
  unsaved_ = true;
  PlaySound(SoundId::UPGRADE_SOUND);
  upgradeAnimator->SetTrigger("UpgradeTrigger");
}

void FoodUpgradeManager::OnUpgradeOver() {
  SetUpgradeScreen(ShownTab());
  // A super burner also changes the picture in the ordinary burner's row.
  LoadAreaImages();
  upgradeAnimator->SetTrigger("Reveal");
  PunchScale(detailPanel->picture->GetNode(), {0.25f, 0.25f}, 0.5f, 6, 0.5f);

  unsaved_ = false;
  GameData::Instance().saveData();
  CheckItemRecommendetion(ShownTab());
}

// Closing the screen cuts the animation short, and the purchase must not be lost with it.
void FoodUpgradeManager::OnDisable() {
  if (std::exchange(unsaved_, false) && GameData::Find()) GameData::Instance().saveData();
}

}  // namespace zorvas

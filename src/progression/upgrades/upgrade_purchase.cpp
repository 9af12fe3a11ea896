/*
 * Carries a press of the upgrade button through to a saved purchase. The handler for the shown tab
 * passes the press gate, pays for the next level, raises the level in the progress store and
 * starts the animation; a premium machine skips the payment. The purchase counts as unsaved from
 * the start of the animation until OnUpgradeOver saves it, or OnDisable does if the screen goes
 * first.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "menus/controller/game_manager.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "progression/upgrades/food_upgrade_manager.h"
#include "progression/upgrades/upgrade_detail_panel.h"
#include "progression/upgrades/upgrade_picture.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

using enum MAP_HELP_POSTION_ID;

bool Press(MAP_HELP_POSTION_ID position = HELP_POS_NONE) { return GameManager::Instance()->Press(position); }

// Takes the price of the item's next level and gives it. Nothing is taken at the last level, nor from a
// player who is short, for whom the shop opens.
std::optional<int> Pay(const UpgradeItem& item) {
  // This must come before NextCost, which may only be asked of an item that has a next level.
  if (item.IsComplete()) return std::nullopt;
  GameData& progress = GameData::Instance();
  // Read once, while the level is still the old one; after the caller raises it, NextCost would
  // speak of the level after that. The caller gets this price back for its own log entry.
  const int price = item.NextCost().price;
  const bool coins = item.CostsCoins();
  // Holding exactly the price is enough: 50 gems pay for a price of 50 and leave 0.
  if ((coins ? progress.COIN() : progress.GEM()) < price) {
    coins ? progress.NotEnoughCoins() : progress.NotEnoughGems();
    return std::nullopt;
  }
  coins ? progress.SubCoins(price) : progress.SubGems(price);
  CustomAnalytics::Instance().logSinkEvent(coins ? CustomAnalytics::Coins_Key : CustomAnalytics::Gems_Key,
                                           price, "UpgradeScreen");
  return price;
}

}  // namespace

void FoodUpgradeManager::OnUpgradeButtonPress() {
  const UpgradeItem item = UpgradeItem::SelectedOn(ShownTab());
  switch (ShownTab()) {
    case UpGradeScreenId::MachineScreen: return OnMachineUpgrade(item.Machine());
    case UpGradeScreenId::FoodScreen: return OnIngUpgrade(item.Food());
    case UpGradeScreenId::ChefScreen: return OnServiceUpgrade(item.Service());
    default: return;
  }
}

void FoodUpgradeManager::OnMachineUpgrade(MACHINE_IDS kind) {
  // The stove's button reports the same help position as the stove's row in the list. The row
  // stops reporting it once the help points at the button, so that only this press counts there.
  if (!Press(kind == MACHINE_IDS::STOVE ? HELP_POS_MACHINE_ITEM : HELP_POS_NONE)) return;
  const UpgradeItem item = kind;
  // The gate has been passed by now, and OnMachinePurchase does not ask it again.
  if (item.IsPremium()) return OnMachinePurchase(kind);
  if (const std::optional<int> price = Pay(item)) {
    GameData::Instance().UpgradeMachineUpgradeLevel(kind);
    PlayUpgradeEffect();
    // The item holds only its tab and id and reads its level from the store, so this logs the
    // level just reached together with the price paid for it. Logging before the raise would
    // report the old level.
    CustomAnalytics::Instance().logEquipmentUpgradeEvent(item.Id(), item.Level(), *price, "Gem");
  }
}

void FoodUpgradeManager::OnIngUpgrade(INGREDIENTS_IDS food) {
  if (!Press()) return;
  const UpgradeItem item = food;
  if (const std::optional<int> price = Pay(item)) {
    GameData::Instance().upgradeIngredientUpgradeLevel(food);
    PlayUpgradeEffect();
    CustomAnalytics::Instance().logRecipeUpgradeEvent(item.Id(), item.Level(), *price, "Coin");
  }
}

void FoodUpgradeManager::OnServiceUpgrade(SERVICE_ID service) {
  if (!Press()) return;
  const UpgradeItem item = service;
  if (const std::optional<int> price = Pay(item)) {
    GameData::Instance().UpgradeServiceUpgradeLevel(service);
    PlayUpgradeEffect();
    CustomAnalytics::Instance().logChefUpgradeEvent(item.Id(), item.Level(), *price, "Gem");
  }
}

void FoodUpgradeManager::OnMachinePurchase(MACHINE_IDS kind) {
  const UpgradeItem item = kind;
  // A second call for a machine already owned ends here, before the store or the animation is
  // touched, and so does a call for an ordinary machine, which has to be paid for.
  if (!item.IsPremium() || item.IsComplete()) return;
  GameData::Instance().PurChaseMachine(kind);
  PlayUpgradeEffect();
}

void FoodUpgradeManager::PlayUpgradeEffect() {
  // Set as soon as the store has changed, so that OnDisable knows there is something to save
  // however early the animation is cut short.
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

  // Cleared together with the save, so that closing the screen later does not save the same
  // purchase again.
  unsaved_ = false;
  GameData::Instance().saveData();
  CheckItemRecommendetion(ShownTab());
}

// Closing the screen cuts the animation short, and the purchase must not be lost with it.
void FoodUpgradeManager::OnDisable() {
  // The exchange clears the flag whether or not a save follows. Find is asked first so that
  // Instance is used only while there is a progress store.
  if (std::exchange(unsaved_, false) && GameData::Find()) GameData::Instance().saveData();
}

}  // namespace zorvas

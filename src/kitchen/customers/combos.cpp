/*
 * Counts dishes that follow one another before a timer runs out, and pays coins from the third on.
 * The chain lapses only if RunComboTimer keeps being called.
 */
#include "engine/game_time.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/effects/combo_script.h"
#include "model/constant.h"
#include "model/design/level_designer.h"

namespace zorvas {
namespace {

// Dishes in a chain.
constexpr int kShortestCombo = 3;
constexpr int kLongestCombo = 5;

}  // namespace

void CustomerManager::CheckCombo(const Node& where) {
  const LEVEL_DATA& level = LevelDesigner::Instance().CurrentLevel();
  currentComboCount_ = comboResetTime_ > 0 ? currentComboCount_ + 1 : 1;
  // The fifth dish sets the timer to 0, so the one after it starts again at 1.
  comboResetTime_ = currentComboCount_ < kLongestCombo ? level.ComboTime : 0;
  if (currentComboCount_ < kShortestCombo) return;

  // Counts 3, 4 and 5 read entries 0, 1 and 2, so a level needs three values.
  const int coins = level.ComboValues[currentComboCount_ - kShortestCombo];
  Constant::AddLevelComboCoins(coins);
  CreateCombo(where, currentComboCount_, coins);
}

void CustomerManager::CreateCombo(const Node& where, int count, int coins) {
  ComboObject(where).Init(count, coins);
}

void CustomerManager::RunComboTimer() {
  if (comboResetTime_ > 0) comboResetTime_ -= Time::Delta();
}

Routine CustomerManager::CreateComboEffect(float waitTime, Handle<Node> where, int count, int coins) {
  co_await Seconds{waitTime};
  // The node may have been destroyed during the wait.
  if (where) ComboObject(*where).InitAtResult(count, coins);
}

void CustomerManager::CreateVideoCoinEffect(const Node& where, int coins) {
  ComboObject(where).InitAtResultVideoCoin(coins);
}

}  // namespace zorvas

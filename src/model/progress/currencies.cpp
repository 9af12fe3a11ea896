#include <algorithm>

#include "model/constant.h"
#include "model/progress/game_data.h"
#include "model/signals.h"
#include "model/time/timer_rewards_engine.h"

namespace zorvas {
namespace {

// Far above any real cap, and as many digits as the status bar shows. A server's cap is held to it; supplies
// only grow up to the cap (adding above a lowered one keeps them), so no play or gift stores more.
constexpr double kLargestSupplies = 99'999;

void OpenShop(ShopPage page) {
  if (GameData::IsInGame()) {
    Signals().openKitchenShop(page);
  } else {
    Signals().openMapShop(page);
  }
}

}  // namespace

void GameData::AddCoins(double coins) { gameData_.GAME_COINS += coins; }
void GameData::AddGems(double gems) { gameData_.GAME_GEMS += gems; }
// Above a cap that a server has lowered since, adding keeps what the player has.
void GameData::AddEnergy(double supplies) {
  gameData_.GAME_ENERGY = std::max(ENERGY(), std::min(ENERGY() + supplies, EnergyMaxValue()));
}

void GameData::AddExtraCustomers(int customers) {
  gameData_.GAME_EXTRA_CUSTOMERS = std::min(EXTRA_CUTOMERS() + customers, gameData_.GAME_MAX_EXTRA_CUSTOMERS);
}

void GameData::AddExtraTime(float seconds) {
  gameData_.GAME_EXTRA_TIME = std::min(EXTRA_TIME() + seconds, gameData_.GAME_MAX_EXTRA_TIME);
}

void GameData::AddRichestChefCoins(int64_t coins) {
  gameData_.RichestChefCoins += coins;
  Signals().lifetimeCoinsChanged(gameData_.RichestChefCoins);
}

void GameData::SubCoins(double coins) { gameData_.GAME_COINS = std::max(COIN() - coins, 0.0); }
void GameData::SubGems(double gems) { gameData_.GAME_GEMS = std::max(GEM() - gems, 0.0); }
void GameData::SubEnergy(double supplies) { gameData_.GAME_ENERGY = std::max(ENERGY() - supplies, 0.0); }
void GameData::SubExtraCustomer(int customers) { gameData_.GAME_EXTRA_CUSTOMERS -= customers; }
void GameData::SubExtraTime(float seconds) { gameData_.GAME_EXTRA_TIME -= seconds; }

bool GameData::IsEnergyFull() const { return IsUnlimitedSupplyAvailable() || ENERGY() >= EnergyMaxValue(); }
bool GameData::IsExtraCustomerFull() const { return EXTRA_CUTOMERS() >= gameData_.GAME_MAX_EXTRA_CUSTOMERS; }
bool GameData::IsTimeFull() const { return EXTRA_TIME() >= gameData_.GAME_MAX_EXTRA_TIME; }

bool GameData::IsUnlimitedSupplyAvailable() const {
  using enum Countdown;
  const TimerRewardsEngine& countdowns = TimerRewardsEngine::Instance();
  const auto runs = [&](Countdown period) {
    return countdowns.getStatus(period) == CountdownStatus::STATUS_PROGRESS;
  };
  return (Constant::IS_UNLIMITED_SUPPLY_1H_OPEN && runs(UNLIMITED_SUPPLY_1H)) ||
         (Constant::IS_UNLIMITED_SUPPLY_2H_OPEN && runs(UNLIMITED_SUPPLY_2H)) ||
         (Constant::IS_UNLIMITED_SUPPLY_3H_OPEN && runs(UNLIMITED_SUPPLY_3H));
}

void GameData::setEnergyMaxVAlue(double cap) {
  if (cap >= 1) gameData_.GAME_ENERGY_MAX_VALUE = std::min(cap, kLargestSupplies);
}

// Supplies are kept as stored, also above today's cap, which a server may have lowered since; the caps of
// the other two never change.
void GameData::LimitStocks() {
  gameData_.GAME_ENERGY = std::min(ENERGY(), kLargestSupplies);
  gameData_.GAME_EXTRA_CUSTOMERS = std::min(EXTRA_CUTOMERS(), gameData_.GAME_MAX_EXTRA_CUSTOMERS);
  gameData_.GAME_EXTRA_TIME = std::min(EXTRA_TIME(), gameData_.GAME_MAX_EXTRA_TIME);
}

void GameData::NotEnoughCoins() { OpenShop(ShopPage::kCoins); }
void GameData::NotEnoughGems() { OpenShop(ShopPage::kGems); }

void GameData::NotEnoughEnergy() {
  if (!IsInGame()) Signals().openGetSupplies();
}

}  // namespace zorvas

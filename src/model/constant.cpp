/*
 * Moves the shared run-time state between its starting values, the settings store and play. Coins
 * earned or lost in a level go to the level's tally and to the player's balance together, so the
 * two stay in step. The offer flags are reached through one table of keys and addresses, which
 * loading, storing and resetting all walk. Resetting changes memory only and writes nothing to the
 * settings.
 */
#include "model/constant.h"

#include <algorithm>

#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "model/stored.h"
#include "platform/host.h"

namespace zorvas {
namespace {

constexpr int kNoSalePack = -1;
constexpr int kLastSalePack = 2;

// A new offer flag needs a row here; without one it is neither loaded, stored nor reset.
constexpr std::pair<std::string_view, bool*> kOfferFlags[] = {
    {"IS_SHOWN_ALL_STARTER_PACK", &Constant::IS_SHOWN_ALL_STARTER_PACK},
    {"IS_STARTER_PACK_OPENED", &Constant::IS_STARTER_PACK_OPENED},
    {"IS_KOVIS_PACK_OPENED", &Constant::IS_KOVIS_PACK_OPENED},
    {"IS_LIMITED_OFFER_PACK_OPENED", &Constant::IS_LIMITED_OFFER_PACK_OPENED},
    {"IS_WAIT_TIME_FOR_LIMITED_OFFER_PACK_START", &Constant::IS_WAIT_TIME_FOR_LIMITED_OFFER_PACK_START},
    {"IS_KOVI_PACK_WAIT_TIME_START", &Constant::IS_KOVI_PACK_WAIT_TIME_START},
    {"IS_LIMITED_OFFER_PACK_PURCHASED", &Constant::IS_LIMITED_OFFER_PACK_PURCHASED},
    {"IS_UNLIMITED_SUPPLY_1H_OPEN", &Constant::IS_UNLIMITED_SUPPLY_1H_OPEN},
    {"IS_UNLIMITED_SUPPLY_2H_OPEN", &Constant::IS_UNLIMITED_SUPPLY_2H_OPEN},
    {"IS_UNLIMITED_SUPPLY_3H_OPEN", &Constant::IS_UNLIMITED_SUPPLY_3H_OPEN},
};

}  // namespace

void Constant::SetCurrentState(ScreenState state) {
  // The old state must be copied before it is overwritten. Setting the same state twice makes both
  // equal.
  prevousState = currentState;
  currentState = state;
  SoundManager::Instance().UpdateSound(state);
}

void Constant::Reset() {
  CurrentLevelCoin = 0;
  CurrentLevelComboCoins = 0;
  CurrentLevelCombos = 0;
  ServedCustomerCount = 0;
}

void Constant::AddLevelCoins(int coin) {
  GameData& progress = GameData::Instance();
  CurrentLevelCoin += coin;
  // With a best of 100 and 90 earned, a payment of 20 makes both 110. The high-score mark also
  // needs the level to have been played before, so a first play raises the best without it.
  if (progress.CoinEarned() < CurrentLevelCoin) {
    progress.SetCoinEarned(CurrentLevelCoin);
    if (CurrentLevelPlayed) CurrentLevelHighScore = true;
  }
  progress.AddCoins(coin);
}

void Constant::SubLevelCoins(int coin) {
  // A penalty of 50 with 30 earned takes 30 from the level and 30 from the player. The recorded
  // best is not lowered.
  const int taken = std::min(coin, CurrentLevelCoin);
  CurrentLevelCoin -= taken;
  GameData::Instance().SubCoins(taken);
}

void Constant::AddLevelComboCoins(int coin) {
  CurrentLevelComboCoins += coin;
  ++CurrentLevelCombos;
}

void Constant::StoreOfferFlag(bool& flag, bool value) {
  flag = value;
  for (const auto& [key, known] : kOfferFlags) {
    // The flag is recognised by its address, so the caller must pass the member itself; a copy
    // would be set but never stored.
    if (known == &flag) Store(key, value);
  }
}

void Constant::LoadStoredValues() {
  // The value already in memory is the default, and the clamp keeps the result a valid index into
  // IspurchasedChef.
  ChefId = std::clamp(Settings().GetInt("ChefId", ChefId), 0, kChefCount - 1);
  for (int chef = 0; chef < kChefCount; ++chef) {
    ReadStored("IspurchasedChef" + std::to_string(chef), IspurchasedChef[chef]);
  }
  ReadStored("SalePackID", SalePackID);
  if (SalePackID < kNoSalePack || SalePackID > kLastSalePack) SalePackID = kNoSalePack;
  for (const auto& [key, flag] : kOfferFlags) ReadStored(key, *flag);
}

void Constant::Restore() {
  currentState = LOGO_STATE;
  prevousState = MAP_SCREEN;
  CameraSizeChanged = false;
  CameraRatio = CameraType::Default;
  RestorePlayerValues();
}

void Constant::RestorePlayerValues() {
  HomePressed = ResultNextPressed = ResultRetryPressed = ResultClosePressed = false;
  CurrentLevelPlayed = CurrentLevelHighScore = false;
  Reset();

  ChefId = 0;
  // Only chef 0 starts as owned; the remaining elements become false.
  IspurchasedChef = {true};
  SalePackID = kNoSalePack;
  for (const auto& [key, flag] : kOfferFlags) *flag = false;

  CurrentSelectedUpgradeSreen.fill(UpGradeScreenId::None);
  CurrentSelectedInGreDient = {INGREDIENTS_IDS::Egg, INGREDIENTS_IDS::Dosa_Batter, INGREDIENTS_IDS::R3_Juice};
  CurrentSelectedMachine = kSuperBurners;
  CurrentSelectedService.fill(SERVICE_ID::CHEF_SPEED_ID);
  CurrentSelectedRecipe.fill(RECEIPE_ID::TEA);
  CurrentRecommendedInGreDient = INGREDIENTS_IDS::None;
  CurrentRecommendedMachine = MACHINE_IDS::NONE;
}

}  // namespace zorvas

#include "model/progress/game_data.h"

#include "engine/input.h"
#include "engine/world.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/xp_level_up_manager.h"
#include "model/progress/purchase.h"
#include "model/save/save_format.h"
#include "model/signals.h"
#include "model/stored.h"
#include "model/tables/table.h"
#include "model/tarvo_constant.h"
#include "model/time/timer_rewards_engine.h"
#include "platform/host.h"
#include "platform/log.h"

namespace zorvas {
namespace {

constexpr std::string_view kOldUserKey = "IsOldUser";

}  // namespace

GameData::GameData() : file_(DataPath(kSaveFileName)), unpaidXpLevels_(*this, DataPath(kSaveFileName)) {
  ReadConfiguration();
  StartNewPlayer(maxUnlockedLevels);
}

void GameData::ReadConfiguration() {
  const Table table = Table::Load("progress");
  table.Override("tutorials", FTUE);
  table.Override("clearData", CLEAR_DATA);
  const std::vector<Table> rows = table["areas"].Rows(kAreaCount);
  for (int area = 0; area < kAreaCount; ++area) {
    const Table& row = rows[area];
    maxLevels[area] = LevelDesigner::Instance().LevelCount(area);
    maxUnlockedLevels[area] = row.Get<int>("unlockedLevels");
    row.Require(maxUnlockedLevels[area] >= 1 && maxUnlockedLevels[area] <= maxLevels[area],
                "unlockedLevels must lie between 1 and the area's number of levels");
    UnlockAreaXpLevel[area] = row.Get<int>("xpLevel");
    UnlockAreaPurchaseValue[area] = row.Get<double>("price");
    UnlockAreaPurchaseValueMinDiff[area] = row.Get<double>("priceMargin");
  }
}

void GameData::StartNewPlayer(const std::array<int, kAreaCount>& unlockedLevels) {
  loadedGameData = false;
  AddGiftedGems = false;
  IsPurchaseHelpShown = false;
  rateUs_ = {};
  isPurchasedArea_ = {true};
  gameData_ = {};
  unpaidXpLevels_.Clear();
  for (int area = 0; area < kAreaCount; ++area)
    gameData_.AddArea(area, maxLevels[area], unlockedLevels[area]);
}

void GameData::OnStart() {
  if (loadedGameData) return;
  // First: the areas read their flags next, and the countdowns the offers' after this.
  SettleLastPurchase();
  if (CLEAR_DATA) file_.Delete();
  ApplyServerValues();
  loadRms();
  LoadRateUs();
  loadData();
  unpaidXpLevels_.Load();
  // The save is the last of the player's files to be read, so the start can no longer be refused.
  platform::Host::Current().Started();
  saveData();
  Signals().gameStarted();
  FinishLoading();
}

void GameData::SetDefaultData() {
  StartNewPlayer({1, 1, 1});
  file_.Delete();
  ApplyServerValues();
  Constant::RestorePlayerValues();
  TarvoConstant::BRASSWICK_ADS_COUNT = TarvoConstant::kNotSet;
  XpLevelUpManager::Restore();
  LevelDesigner::Instance().loadArea(kChawlArea);
  Signals().progressReset();

  saveData();
  Signals().gameStarted();
  TimerRewardsEngine::Instance().LoadTimerRewardEngine();
  FinishLoading();
}

// Before anything is paid, so that gifts still owed from the last run meet the server's cap.
void GameData::ApplyServerValues() {
  const auto apply = [](double server, double& price) {
    if (server >= 0) price = server;  // kNotSet is negative, and so is no price
  };
  for (int area = 0; area < kAreaCount; ++area) {
    apply(TarvoConstant::UnlockAreaPurchaseValue[area], UnlockAreaPurchaseValue[area]);
    apply(TarvoConstant::UnlockAreaPurchaseValueMinDiff[area], UnlockAreaPurchaseValueMinDiff[area]);
  }
  setEnergyMaxVAlue(TarvoConstant::SUPPLIES_MAX_LIMIT);
}

void GameData::FinishLoading() {
  CheckOldPlayer();
  loadedGameData = true;
}

// Progress without the key means the player came from a version before the key; they get a gift, once.
void GameData::CheckOldPlayer() {
  if (GetUnlockedLevel(kChawlArea) <= 1) {
    IsOldUser = false;
  } else if (!ReadStored(kOldUserKey, IsOldUser)) {
    IsOldUser = true;
    AddGiftedGems = true;
  }
  Store(kOldUserKey, IsOldUser);
}

bool GameData::loadData() {
  if (!file_.Load(gameData_)) return false;
  LimitUpgradeLevels();
  LimitStocks();
  LimitXp();
  Log("Loded Data {}", ToSaveText(gameData_));  // as held, after the levels are brought into range
  return true;
}

bool GameData::saveData() {
  unpaidXpLevels_.BeforeSave();
  return file_.Write(gameData_);
}

void GameData::OnUpdate() {
  if (!loadedGameData || !World::Current().GetInput().BackPressed()) return;
  if (IsInGame() || Constant::CurrentState() == Constant::GAME_OVER_SCREEN) {
    Signals().backInKitchen();
  } else {
    Signals().backOnMap();
  }
}

void GameData::OnApplicationQuit() {
  saveData();
  Signals().sessionClosing();
}

bool GameData::IsInGame() { return IsLevelState(Constant::CurrentState()); }

int GameData::getRandom(int min, int max) { return World::Current().Chance().Range(min, max); }

}  // namespace zorvas

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/singleton.h"
#include "model/progress/unpaid_xp_levels.h"
#include "model/save/game_record.h"
#include "model/save/save_file.h"

namespace zorvas {

// The player's progress: every read and change of currencies, levels, XP and upgrades goes through here. No
// change saves by itself; only saveData() writes the file. Operations that name no area or level mean the
// current one.
class GameData : public Singleton<GameData> {
 public:
  GameData();

  // From content/tables/progress.json; the server may replace the prices.
  bool FTUE = true;         // the tutorials run
  bool CLEAR_DATA = false;  // a developer's switch: every start is a first start
  std::array<int, kAreaCount> maxLevels{};
  std::array<int, kAreaCount> maxUnlockedLevels{};
  std::array<int, kAreaCount> UnlockAreaXpLevel{};
  std::array<double, kAreaCount> UnlockAreaPurchaseValue{};
  std::array<double, kAreaCount> UnlockAreaPurchaseValueMinDiff{};

  static inline bool loadedGameData = false;       // start-up has finished
  static inline bool IsPurchaseHelpShown = false;  // in this run
  static inline bool AddGiftedGems = false;        // the old-player gift is due
  bool IsOldUser = false;

  // Start-up and saving (game_data.cpp).
  // False when the file could not be written.
  bool saveData();
  bool loadData();
  // Starts a new player after account deletion; the settings store has been emptied by then.
  void SetDefaultData();
  // The records themselves, for tests and tools.
  GAME_DATA& Records() { return gameData_; }

  static bool IsInGame();
  static int getRandom(int min, int max);

  // Counts the question, so ask once a result.
  bool isRateUsAvailable();
  void SetRateNever();

  // Currencies and stocks (currencies.cpp). Adding stops at the cap, if there is one; coins, gems and
  // supplies stop at 0.
  double COIN() const { return gameData_.GAME_COINS; }
  double GEM() const { return gameData_.GAME_GEMS; }
  double ENERGY() const { return gameData_.GAME_ENERGY; }
  int EXTRA_CUTOMERS() const { return gameData_.GAME_EXTRA_CUSTOMERS; }
  float EXTRA_TIME() const { return gameData_.GAME_EXTRA_TIME; }
  int64_t GetRichestChefCoins() const { return gameData_.RichestChefCoins; }

  void AddCoins(double coins);
  void AddGems(double gems);
  void AddEnergy(double supplies);
  void AddExtraCustomers(int customers);
  void AddExtraTime(float seconds);
  void AddRichestChefCoins(int64_t coins);
  void SubCoins(double coins);
  void SubGems(double gems);
  void SubEnergy(double supplies);
  void SubExtraCustomer(int customers);
  void SubExtraTime(float seconds);

  bool IsEnergyFull() const;
  bool IsExtraCustomerFull() const;
  bool IsTimeFull() const;
  bool IsUnlimitedSupplyAvailable() const;
  double EnergyMaxValue() const { return gameData_.GAME_ENERGY_MAX_VALUE; }
  // A cap below 1 would lock the player out, and is ignored.
  void setEnergyMaxVAlue(double cap);

  int EnergyRefillGemsValue() const { return gameData_.GAME_ENERGY_REFILL_GEMS_VALUE; }
  int SupplyGemsValue() const { return gameData_.SINGLE_ENERGY_GEMS_VALUE; }
  int CutomerPurchaseGemsValue() const { return gameData_.GAME_CUSTOMER_PURCHASE_GEMS_VALUE; }
  int TimePurchaseGemsValue() const { return gameData_.GAME_TIME_PURCHASE_GEMS_VALUE; }
  int WatchVideoGemValue() const { return gameData_.WATCH_VIDEO_GEM_VALUE; }
  int EnergyToPlayLevel() const { return gameData_.GAME_ENERGY_TO_PLAY; }

  // Each opens the shop or popup that helps.
  void NotEnoughCoins();
  void NotEnoughGems();
  void NotEnoughEnergy();

  // Levels, XP and areas (levels.cpp). An index out of range throws.
  int UserCurrentLevel() const { return CurrentArea().userCurrentLevel; }
  void SetUserCurrentLevel(int level) { CurrentArea().userCurrentLevel = level; }
  int UnlockedLevel() const { return CurrentArea().unlockedLevel; }
  void SetUnlockedLevel(int count) { CurrentArea().unlockedLevel = count; }
  int MaxLevels() const { return static_cast<int>(CurrentArea().levelInfo.size()); }

  int StarCount() const { return CurrentLevel().starValue; }
  void SetStarCount(int stars) { CurrentLevel().starValue = stars; }
  LEVEL_STATUS LevelStatus() const { return CurrentLevel().levelStatus; }
  void SetLevelStatus(LEVEL_STATUS status) { CurrentLevel().levelStatus = status; }
  int CoinEarned() const { return CurrentLevel().coinsEarned; }
  void SetCoinEarned(int coins) { CurrentLevel().coinsEarned = coins; }
  int LevelPlayedCount() const { return CurrentLevel().levelPlayedCount; }
  void IncrementLevelPlayedCount() { ++CurrentLevel().levelPlayedCount; }

  LEVEL_STATUS GetLevelStatus(int level) const { return CurrentArea().levelInfo.at(level).levelStatus; }
  LEVEL_STATUS getLevelStatus(int level) const { return GetLevelStatus(level); }
  void setLevelStatus(int level, LEVEL_STATUS status) {
    CurrentArea().levelInfo.at(level).levelStatus = status;
  }
  int GetStarCount(int level) const { return CurrentArea().levelInfo.at(level).starValue; }
  int GetCoinEarned(int level) const { return CurrentArea().levelInfo.at(level).coinsEarned; }

  LEVEL_STATUS GetLevelStatus(int area, int level) const;
  int GetStarCount(int area, int level) const;
  int GetUnlockedLevel(int area) const;
  int GetMaxLevels(int area) const;
  int GetAreaStarCount(int area) const;
  int GetAreaMaxStarCount(int area) const;

  const std::vector<RECEIPE_ID>& UsedReceipeList() const { return CurrentArea().usedRecipeIds; }
  // Whether the dish is new to this area.
  bool AddReceipeToList(RECEIPE_ID recipe);

  // After a win: unlocks and selects the next level, if the one won was the newest.
  void MoveToNextLevel();
  bool isAllGameover() const;
  // A progress figure for analytics.
  int MaxUnlockedLevel() const;
  int GetUnlockedAreaCount() const { return gameData_.UnlockedAreaCount; }

  int XpLevel() const { return gameData_.GAME_XP_LEVEL; }
  int XpLevelPoints() const { return gameData_.GAME_XP_LEVEL_POINTS; }
  // Queues a level-up popup for each XP level reached.
  void AddXpPoints(int points);
  // The gifts of the XP levels reached, until they are saved.
  UnpaidXpLevels& XpGifts() { return unpaidXpLevels_; }

  bool IsAreaUnlocked(int area) const;
  int GetAreaUnlockedCount() const;
  bool IsAreaPurchased(int area) const;
  void PurchaseArea(int area);

  // Upgrades (upgrades.cpp). An id without a stored level reads 0. Raising a level sends its XP flying but
  // takes no money, and does nothing at the maximum.
  int GetIngredientUpgradeLevel(INGREDIENTS_IDS id);
  int GetReceipeUpgradeLevel(RECEIPE_ID id);
  int GetMachineUpgradeLevel(MACHINE_IDS id);
  int GetServiceUpgradeLevel(SERVICE_ID id);

  bool IsIngredientMaxUpgraded(INGREDIENTS_IDS id);
  bool IsReceipeMaxUpgraded(RECEIPE_ID id);
  bool IsMachineMaxUpgraded(MACHINE_IDS id);
  bool IsServiceMaxUpgraded(SERVICE_ID id);

  void upgradeIngredientUpgradeLevel(INGREDIENTS_IDS id);
  void upgradeReceipeUpgradeLevel(RECEIPE_ID id);
  void UpgradeMachineUpgradeLevel(MACHINE_IDS id);
  void UpgradeServiceUpgradeLevel(SERVICE_ID id);

  bool IsMachinePurChased(MACHINE_IDS id);
  void PurChaseMachine(MACHINE_IDS id);

  // Tutorials.
  bool IsGameStartHelpCompleted() const { return gameData_.Chawl().GameStartHelpCompleted; }
  bool IsGameUpgradeHelpCompleted() const { return gameData_.Chawl().GameUpgradeHelpCompleted; }
  bool IsStorageHelpCompleted() const { return gameData_.Chawl().StorageHelpCompleted; }
  void setGameStartHelpCompleted(bool done) { gameData_.Chawl().GameStartHelpCompleted = done; }
  void setGameUpgradeHelpCompleted(bool done) { gameData_.Chawl().GameUpgradeHelpCompleted = done; }
  void setStorageHelpCompleted(bool done) { gameData_.Chawl().StorageHelpCompleted = done; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationQuit() override;

 private:
  struct RateUs {
    bool rateNever = false;
    bool rateActivated = false;
    int rateCounter = 0;
  };

  void ReadConfiguration();
  void StartNewPlayer(const std::array<int, kAreaCount>& unlockedLevels);
  // The server's area prices and supplies cap.
  void ApplyServerValues();
  void LoadRateUs();
  void loadRms();
  void CheckOldPlayer();
  void FinishLoading();
  // Each holds back what play cannot reach.
  void LimitUpgradeLevels();
  void LimitStocks();
  void LimitXp();

  AREA_LEVEL_DATA& CurrentArea();
  const AREA_LEVEL_DATA& CurrentArea() const;
  LEVEL_INFO& CurrentLevel() { return CurrentArea().levelInfo.at(UserCurrentLevel()); }
  const LEVEL_INFO& CurrentLevel() const { return CurrentArea().levelInfo.at(UserCurrentLevel()); }

  GAME_DATA gameData_;
  SaveFile file_;
  UnpaidXpLevels unpaidXpLevels_;
  RateUs rateUs_;
  std::array<bool, kAreaCount> isPurchasedArea_{};
};

}  // namespace zorvas

/*
 * Runs the game's model in a single world that lasts for the whole process. OpenGame has to come
 * first, since it creates the host and the world that the rest relies on. Restart swaps the files
 * on disk and rebuilds the shared state from them, and Play then works through that state and
 * saves it. A reader can take the stored texts and pass them to Restart again.
 */
#include "fuzz/small_game.h"

#include <limits>
#include <memory>

#include "engine/world.h"
#include "fuzz/readers.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/purchaser.h"
#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"
#include "model/design/xp_level_up_manager.h"
#include "model/progress/game_data.h"
#include "model/setting_kinds.h"
#include "model/start_model.h"
#include "model/tarvo_constant.h"
#include "model/time/shared_clock.h"
#include "model/time/timer_rewards_engine.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/host.h"
#include "services/analytics/analytics_data.h"
#include "services/games/google_play_games_services.h"
#include "services/packages/package_store.h"

namespace zorvas::fuzz {
namespace {

constexpr char kSettingsFile[] = "settings.json";
constexpr int kLevelsPerArea = 3;
constexpr std::int64_t kStartTime = 1'780'401'600;

void Put(const char* name, const std::string& bytes) {
  platform::DeleteFile(DataPath(name) + ".damaged");
  platform::DeleteFile(DataPath(name) + ".last-good");  // each input stands alone
  platform::DeleteFile(DataPath(name));
  if (!bytes.empty()) platform::ReplaceFile(DataPath(name), bytes);
}

// Destroys all the listed managers before it asks for any of them again, with a world step after
// each half. The folds run from left to right, so the order of the template arguments is the order
// of creation.
template <class... Managers>
void Renew() {
  (Managers::Instance().GetNode().Destroy(), ...);
  World::Current().Step();
  (Managers::Instance(), ...);
  World::Current().Step();
}

void ExpectSoundAmounts() {
  const GameData& progress = GameData::Instance();
  Expect(progress.COIN() >= 0 && progress.GEM() >= 0 && progress.ENERGY() >= 0, "no currency is negative");
  // The limit of 1e18 lies well below the largest 64-bit integer, about 9.2e18. A NaN would fail
  // these checks too, because comparing it gives false.
  Expect(progress.COIN() < 1e18 && progress.GEM() < 1e18, "coins and gems fit a whole number");
  Expect(progress.EnergyMaxValue() <= std::numeric_limits<int>::max(), "a refill fits an int");
}

// The lookups drop their results: they are made for the table accesses behind them. Nothing is
// reset between areas, so coins, energy and level carry over into the next call.
void PlayArea(int area) {
  GameData& progress = GameData::Instance();
  const UpgradeDeseigner& upgrades = UpgradeDeseigner::Instance();
  LevelDesigner::Instance().loadArea(area);
  for (const auto dish : AllOf<RECEIPE_ID>()) ReceipeDeseigner::Instance().GetReceipePrice(dish);
  for (const auto machine : AllOf<MACHINE_IDS>()) upgrades.AddXpOnMachineUpgrade(machine);
  for (const auto service : AllOf<SERVICE_ID>()) upgrades.AddXpOnServiceUpgrade(service);
  progress.GetAreaStarCount(area);
  progress.MaxUnlockedLevel();

  Expect(progress.UnlockAreaPurchaseValue[area] >= 0, "no area pays its buyer");
  // Spends without asking whether there is enough. The last ExpectSoundAmounts in Play checks that
  // energy has not gone below zero.
  progress.SubEnergy(progress.EnergyToPlayLevel());
  progress.IncrementLevelPlayedCount();
  Constant::AddLevelCoins(LevelDesigner::Instance().MaxLevelCoins());
  GooglePlayGamesServices::Instance().AddCoins(progress.GetRichestChefCoins());
  progress.AddRichestChefCoins(Constant::CurrentLevelCoin);
  progress.AddXpPoints(LevelDesigner::Instance().WinXp());
  progress.isRateUsAvailable();
  progress.MoveToNextLevel();
}

}  // namespace

void OpenGame(const std::string& dataDir) {
  static platform::Host host(
      {.dataDir = dataDir, .contentDir = ZORVAS_CONTENT_DIR, .offline = true, .headless = true});
  static platform::AudioDevice audio(/*silent=*/true);
  // Never destroyed: the managers' handles are statics too, and would go first.
  static World& world = *std::make_unique<World>(host.contentDir).release();
  StartModel();
  world.Step();
  // Needs the tables that StartModel and the first step set up, so it cannot move above them.
  for (AREA_DATA& area : LevelDesigner::Instance().areaData) area.levelData.resize(kLevelsPerArea);
  Restart("", "");
}

void Restart(const std::string& save, const std::string& settings) {
  platform::SettingsStore* const store = &Settings();
  // The old store goes before the files change, so nothing it might write on its way out can land
  // on the new ones. It is rebuilt at the same address, which keeps the reference from Settings()
  // usable.
  std::destroy_at(store);
  Put(kSaveFile, save);
  Put(kSettingsFile, settings);
  std::construct_at(store, DataPath(kSettingsFile), GameSettingShape);

  // The clock is pinned before the managers return, so that an input gives the same result on
  // every run, however far the last Play moved the time.
  WallClock().Pin(kStartTime);
  Constant::Restore();
  SharedClock::Restore();
  XpLevelUpManager::Restore();
  TarvoConstant::Restore();
  AnalyticsData::getInstance().loadEventValues();
  Renew<Purchaser, GameData, TimerRewardsEngine, GooglePlayGamesServices>();
  Expect(GameData::loadedGameData, "start-up finishes");
}

void Play() {
  GameData& progress = GameData::Instance();
  ExpectSoundAmounts();
  for (int area = 0; area < kAreaCount; ++area) PlayArea(area);
  for (const PRODUCT& product : Purchaser::Instance().prodcuts) {
    Expect(product.giftValue >= 0, "no gift takes anything away");
  }
  Expect(Constant::ChefId >= 0 && Constant::ChefId < kChefCount, "the chef exists");
  package_store::IsCurrent(0);
  TarvoConstant::UseVideo();
  TarvoConstant::CheckForForceUpdate();

  // Moves from kStartTime to 1'780'488'000, a day later. The amounts are checked again because
  // waiting can change them as well.
  WallClock().Advance(platform::kSecondsPerDay);
  for (const Countdown id : AllOf<Countdown>()) TimerRewardsEngine::Instance().getCurrentTimeText(id);
  ExpectSoundAmounts();
  progress.saveData();
}

std::string StoredSave() { return platform::ReadFile(DataPath(kSaveFile)).bytes; }

// Saves first, so the text holds the values in memory and not those of the last write. As an
// argument to Restart it is read before the store is destroyed.
std::string StoredSettings() {
  Settings().Save();
  return platform::ReadFile(DataPath(kSettingsFile)).bytes;
}

}  // namespace zorvas::fuzz

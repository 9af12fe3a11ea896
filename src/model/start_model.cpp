#include "model/start_model.h"

#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/power_up_manager.h"
#include "model/design/purchaser.h"
#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"
#include "model/design/xp_level_up_manager.h"
#include "model/progress/game_data.h"
#include "model/signals.h"
#include "model/sound/sound_manager.h"
#include "model/tarvo_constant.h"
#include "model/time/shared_clock.h"
#include "model/time/timer_rewards_engine.h"

namespace zorvas {
namespace {

// Marks a world whose model has started.
class ModelStarted : public Singleton<ModelStarted> {};

}  // namespace

void StartModel() {
  if (ModelStarted::Find()) return;
  ModelStarted::Instance();

  Constant::Restore();
  SharedClock::Restore();
  XpLevelUpManager::Restore();
  TarvoConstant::Restore();
  TarvoConstant::loadData();

  ModelSignals::Instance();
  SoundManager::Instance();
  LevelDesigner::Instance();
  ReceipeDeseigner::Instance();
  UpgradeDeseigner::Instance();
  XpLevelUpManager::Instance();
  PowerUpManager::Instance();
  Purchaser::Instance();
  // In this order: a countdown that ran out while the game was closed refills the loaded supplies.
  GameData::Instance();
  TimerRewardsEngine::Instance();
}

}  // namespace zorvas

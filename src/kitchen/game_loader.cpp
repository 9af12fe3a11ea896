/*
 * Sets up a level behind a loading panel, and tells whether the super cooker is available.
 * LoadLevel raises the cover first, then starts the stations, customers, HUD and UI in that order,
 * and leaves the rest to two delayed calls.
 */
#include "kitchen/game_loader.h"

#include "engine/animation/animator.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/screens/hud_menu.h"
#include "kitchen/screens/ui_manager.h"
#include "machines/builders/machine_deseigner.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/progress/game_data.h"

namespace zorvas {
namespace {

constexpr float kObjectiveDelay = 0.5f;
constexpr float kLoadingSeconds = 1.5f;

}  // namespace

bool GameLoader::HasSuperStove() {
  const LevelDesigner& levels = LevelDesigner::Instance();
  return GameData::Instance().IsMachinePurChased(kSuperBurners.at(levels.AreaIndex())) ||
         levels.IsSuperStoveOn();
}

void GameLoader::LoadLevel() {
  loadingGamePanel->SetActive(true);
  loadingGameAnimator->SetTrigger("OpenGame");
  Constant::SetCurrentState(Constant::OBJECTIVE_SCREEN);
  MachineDeseigner::Instance().StartLevel();
  CustomerManager::Instance()->loadCustomers();
  HudMenu::Instance()->ResetHud();
  UIManager::Instance()->OnGameStart();

  Invoke(kLoadingSeconds, [this] { loadingGamePanel->SetActive(false); });
  // Both delays count from now, so the objective comes up at 0.5 s, under the panel, and is
  // already there when the panel goes at 1.5 s.
  Invoke(kObjectiveDelay, [] { HudMenu::Instance()->ShowObjective(); });
}

// Only raises the cover: loading the map is left to the caller.
void GameLoader::ShowMap() {
  loadingMapPanel->SetActive(true);
  loadingMapAnimator->SetTrigger("OpenGame");
}

}  // namespace zorvas

/*
 * Loads the XP level table into three parallel columns, then on each update asks for the level-up
 * panel while a level is queued, no panel is open and the screen allows one.
 */
#include "model/design/xp_level_up_manager.h"

#include "engine/game_time.h"
#include "model/constant.h"
#include "model/signals.h"
#include "model/tables/table.h"

namespace zorvas {
namespace {

constexpr float kWaitAfterKitchen = 0.5f;

}  // namespace

XpLevelUpManager::XpLevelUpManager() {
  const Table levels = Table::Load("progress")["xpLevels"];
  for (const Table& row : levels.Rows()) {
    XP_POINTS.push_back(row.Get<int>("points"));
    row.Require(XP_POINTS.back() > 0, "points must be above 0");
    COINS_ON_LEVELUP.push_back(row.Get<int>("coins"));
    GEMS_ON_LEVELUP.push_back(row.Get<int>("gems"));
  }
  levels.Require(!XP_POINTS.empty(), "needs at least one row");
}

bool XpLevelUpManager::IsCreatePopUpAllowed() {
  const ScreenState state = Constant::CurrentState();
  return state != Constant::LOGO_STATE && state != Constant::START_SCREEN && !IsLevelState(state);
}

void XpLevelUpManager::SetWaitTime() {
  if (!XplevelList.empty()) waitTime = kWaitAfterKitchen;
}

void XpLevelUpManager::Restore() {
  XplevelList.clear();
  isCreated = false;
  currentXpLevel = 0;
  waitTime = 0;
}

void XpLevelUpManager::OnUpdate() {
  if (isCreated || !IsCreatePopUpAllowed() || XplevelList.empty()) return;
  // The update that uses up the wait still returns, so the signal comes on a later one.
  if (waitTime > 0) {
    waitTime -= Time::Delta();
    return;
  }
  waitTime = 0;
  // Neither the queue nor isCreated changes here, so the signal repeats on later updates until
  // other code changes one of them.
  Signals().xpPanelDue();
}

}  // namespace zorvas

/*
 * Picks the tutorial that is due, walks through its steps and judges taps against it. CheckForHelp
 * chooses one and CreateHelp loads its steps; from then on OnUpdate redraws the current step frame
 * by frame through GenerateStep. A step ends when IsInValidPress sees the tap it expects, when
 * OkPressed is called, or when its wait time runs out. Running past the last step leads to
 * Complete, which records the tutorial as done. A step that cannot be drawn for too long leads
 * straight to Stop, which records nothing, so the tutorial can be due again.
 */
#include "progression/help/map_help_generator.h"

#include "engine/game_time.h"
#include "menus/controller/game_manager.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/upgrade_deseigner.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "model/text/string_constant.h"
#include "progression/help/map_help_overlay.h"
#include "progression/levels/level_manager.h"
#include "progression/levels/sub_level_data.h"
#include "progression/upgrades/food_upgrade_manager.h"
#include "services/backend/http_request_handler.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas {
namespace {

using enum MAP_HELP_ID;

constexpr int kUpgradeHelpLevel = 1;
constexpr int kStovePurchaseHelpLevel = 13;
// Well above the time that any screen takes to open.
constexpr float kGiveUpSeconds = 1.5f;

bool InChawlAtLevel(int level) {
  return LevelDesigner::Instance().AreaIndex() == kChawlArea &&
         GameData::Instance().UserCurrentLevel() == level;
}

bool CanBuyStoveUpgrade() {
  GameData& progress = GameData::Instance();
  if (progress.IsMachineMaxUpgraded(MACHINE_IDS::STOVE)) return false;
  // The price looked up is that of the level after the owned one: a stove at level 0 is priced
  // from entry 1. The maximum is ruled out first because at() throws on an index past the list.
  const int next = progress.GetMachineUpgradeLevel(MACHINE_IDS::STOVE) + 1;
  return progress.GEM() >= UpgradeDeseigner::Instance().GetStoveUpgradeList().at(next).StovePrice;
}

MAP_HELP_ID DueInLevelList() {
  const GameData& progress = GameData::Instance();
  if (!progress.FTUE) return NONE;
  if (!progress.IsGameUpgradeHelpCompleted() && InChawlAtLevel(kUpgradeHelpLevel) && CanBuyStoveUpgrade()) {
    return HELP_GAME_UPGRADE;
  }
  // Asks for level 13 as the current one while 14 is the newest unlocked, so a player who has gone
  // further no longer gets this help.
  if (!GameData::IsPurchaseHelpShown && InChawlAtLevel(kStovePurchaseHelpLevel) &&
      progress.UnlockedLevel() == kStovePurchaseHelpLevel + 1) {
    return HELP_GAME_STOVE_PURCHASE;
  }
  return NONE;
}

// What the guide says at a step; she stays away from the others.
std::string GuideLine(MAP_HELP_POSTION_ID step) {
  switch (step) {
    case MAP_HELP_POSTION_ID::HELP_POS_PLAY: return StringConstant::PlayHelp;
    case MAP_HELP_POSTION_ID::HELP_POS_LEVEL: return StringConstant::LevelHelp;
    case MAP_HELP_POSTION_ID::HELP_POS_MACHINE_PURCHASE_ITEM: return StringConstant::PurchaseHelp;
    default: return {};
  }
}

}  // namespace

// An accepted tap also advances the tutorial, so ask once per tap and only when the button will
// act on the answer. The default id is one that Expects refuses, so a button that passes none is
// blocked for as long as a help runs. The download test comes first, so a tap refused for that
// reason uses up no step.
bool MapHelpGenerator::IsInValidPress(MAP_HELP_POSTION_ID PosId) {
  if (LoadAssetBundle::Instance().DownLoadingAssetBundle) return true;
  if (!isShowingHelp) return false;
  if (!Expects(PosId)) return true;
  // These taps open another screen, so the next step's control is not there yet. OnUpdate draws
  // nothing until ResetWalking, but the wait counts towards kGiveUpSeconds.
  IsWalking = PosId == HELP_POS_PLAY || PosId == HELP_POS_LEVEL || PosId == HELP_POS_UPGRADE;
  IncrementStep();
  return false;
}

bool MapHelpGenerator::Expects(MAP_HELP_POSTION_ID PosId) const {
  // The start help compares the tap with its current step. For the other two, the cases below look
  // only at which help is running.
  const bool startStep = helpId_ == HELP_GAME_START && GetStepID() == PosId;
  switch (PosId) {
    case HELP_POS_PLAY: return startStep && TempAreaIndex == kChawlArea;
    case HELP_POS_LEVEL: {
      // The id says only that some level button was tapped, so the button itself is looked up.
      // Only number 0, which the player sees as level 1, passes.
      const SubLevelData* button = SubLevelData::Pressed();
      return startStep && LevelDesigner::Instance().AreaIndex() == kChawlArea && button &&
             button->levelNumber == 0;
    }
    case HELP_POS_START: return startStep;
    case HELP_POS_UPGRADE: return helpId_ == HELP_GAME_UPGRADE || helpId_ == HELP_GAME_STOVE_PURCHASE;
    case HELP_POS_MACHINE_ITEM:
    case HELP_POS_BUTTON: return helpId_ == HELP_GAME_UPGRADE;
    case HELP_POS_MACHINE_PURCHASE_ITEM: return helpId_ == HELP_GAME_STOVE_PURCHASE;
    default: return false;
  }
}

void MapHelpGenerator::CheckForHelp() {
  GameManager& manager = *GameManager::Instance();
  if (HttpRequestHandler::Instance().isDataDeletedFromServer) return manager.DeleteDataForceFully();
  if (manager.ForceUpdatePopOpen) return;
  if (Constant::CurrentState() == Constant::LEVEL_SCREEN) {
    CreateHelp(DueInLevelList());
  } else if (Constant::CurrentState() == Constant::MAP_SCREEN &&
             !GameData::Instance().IsGameStartHelpCompleted()) {
    CreateHelp(HELP_GAME_START);
  }
}

bool MapHelpGenerator::IsGoingToShowHelp() const { return !isShowingHelp && DueInLevelList() != NONE; }

void MapHelpGenerator::CreateHelp(MAP_HELP_ID helpId) {
  const MapHelpDeiseigner& helps = MapHelpDeiseigner::Instance();
  const int index = helps.GetHelpStepsIndex(helpId);
  // A running help is left untouched, and an id without steps is dropped here, so callers need not
  // check either.
  if (!GameData::Instance().FTUE || isShowingHelp || index < 0) return;
  helpId_ = helpId;
  currentHelpSteps = helps.GetHelpSteps(index);
  // The step state is set before GenerateStep, which reads step 0 at once; the list must therefore
  // hold at least one step. Its answer is not needed here, since OnUpdate draws again and starts
  // counting if that fails.
  stepCount = 0;
  shownSeconds_ = stuckSeconds_ = 0;
  IsWalking = false;
  isShowingHelp = true;
  GenerateStep();
}

void MapHelpGenerator::OkPressed() {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  IncrementStep();
}

void MapHelpGenerator::IncrementStep() {
  if (!isShowingHelp) return;
  overlay->Hide();
  shownSeconds_ = stuckSeconds_ = 0;
  // With three steps the indexes are 0 to 2; the third advance makes the count 3 and completes the
  // help. GetStep would throw at that count, so the help must stop running here.
  if (++stepCount == std::ssize(currentHelpSteps)) Complete();
}

void MapHelpGenerator::OnUpdate() {
  if (!isShowingHelp) return;
  // While walking, GenerateStep is not even tried. One successful draw sets the stuck time back to
  // 0, so only an unbroken spell of more than 1.5 seconds ends the help.
  if (IsWalking || !GenerateStep()) {
    overlay->Hide();
    stuckSeconds_ += Time::Delta();
    if (stuckSeconds_ > kGiveUpSeconds) Stop();
    return;
  }
  stuckSeconds_ = 0;
  shownSeconds_ += Time::Delta();
  // A wait time of 0 means that the step has no time limit and waits for a tap.
  if (GetStep().waitTime > 0 && shownSeconds_ >= GetStep().waitTime) IncrementStep();
}

bool MapHelpGenerator::GenerateStep() {
  switch (GetStepID()) {
    // Nothing is drawn for this id: with a wait time it is a timed pause, and without one it
    // counts as stuck.
    case HELP_POS_NONE: return GetStep().waitTime > 0;
    case HELP_POS_INTRO:
      overlay->ShowIntro(StringConstant::Intro1 + "\n" + StringConstant::Intro2);
      return true;
    default: return overlay->PointAt(GetStep(), GuideLine(GetStepID()));
  }
}

void MapHelpGenerator::Complete() {
  // Stop leaves helpId_ as it was, which the comparisons below depend on.
  Stop();
  if (helpId_ == HELP_GAME_START) GameData::Instance().setGameStartHelpCompleted(true);
  if (helpId_ == HELP_GAME_UPGRADE) GameData::Instance().setGameUpgradeHelpCompleted(true);
  if (helpId_ == HELP_GAME_STOVE_PURCHASE) GameData::IsPurchaseHelpShown = true;
}

void MapHelpGenerator::Stop() {
  isShowingHelp = false;
  overlay->Hide();
  // LevelManager locks its lists when it opens with a help running. They are released here, on
  // completion and on giving up alike, or they would stay locked.
  LevelManager::Instance()->StartScroll();
  FoodUpgradeManager::Instance()->StartScroll();
}

}  // namespace zorvas

/*
 * Brings a real game to the states that the benchmarks measure, mostly by writing its records and
 * calling its managers directly. The constructor waits for the save, fills it in and taps through
 * the opening screens to the map. SetOffForKitchen and SetOffForMap merely start a change of
 * scene, which the caller must step through; GetBusy does so itself by waiting for the level. A
 * wait that runs out of patience becomes an exception in Await.
 */
#include "bench/veteran.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "bench/card_calls.h"
#include "kitchen/customers/customer.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/screens/ui_manager.h"
#include "machines/builders/machine_deseigner.h"
#include "machines/machine.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/upgrade_deseigner.h"
#include "model/progress/game_data.h"
#include "model/save/saved_fields.h"
#include "platform/files.h"
#include "platform/renderer.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas::bench {
namespace {

constexpr float kPatience = 90;

// A null field is skipped, so the loops below can go through all ids even where the save has no
// field for one.
template <class T>
void Set(T* field, T value) {
  if (field) *field = value;
}

void FinishTheGame(GAME_DATA& save) {
  const UpgradeDeseigner& upgrades = UpgradeDeseigner::Instance();
  for (const auto id : AllOf<RECEIPE_ID>()) Set(LevelField(save, id), upgrades.GetReceipeMaxUpgradeLevel(id));
  for (const auto id : AllOf<INGREDIENTS_IDS>()) {
    Set(LevelField(save, id), upgrades.GetIngredientMaxUpgradeLevel(id));
  }
  for (const auto id : AllOf<MACHINE_IDS>()) {
    Set(LevelField(save, id), upgrades.GetMachineMaxUpgradeLevel(id));
    Set(BoughtField(save, id), true);
  }
  for (int index = 0; index < kAreaCount; ++index) {
    AREA_LEVEL_DATA& area = save.Area(index);
    for (const auto id : AllOf<SERVICE_ID>()) {
      Set(LevelField(area, id), upgrades.GetServiceMaxUpgradeLevel(index, id));
    }
    area.unlockedLevel = static_cast<int>(area.levelInfo.size());
    for (LEVEL_INFO& level : area.levelInfo) level.levelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
    // Emptied first, so that dishes already in the save are not listed twice.
    area.usedRecipeIds.clear();
    for (const auto dish : AllOf<RECEIPE_ID>()) area.usedRecipeIds.push_back(dish);
  }
  save.Chawl().GameStartHelpCompleted = save.Chawl().GameUpgradeHelpCompleted = true;
  save.Chawl().StorageHelpCompleted = true;
}

// Customers who are present but not yet waiting for an order do not count, so the kitchen is full
// only when the whole row is ready to be served.
bool EveryStandIsTaken() {
  const auto waits = [](const Handle<Customer>& customer) { return customer->IsWaitingForOrder(); };
  return std::ranges::count_if(CustomerManager::Instance()->Customers(), waits) ==
         CustomerManager::kMostStands;
}

}  // namespace

ScratchOptions::ScratchOptions() {
  // mkdtemp replaces the six X in place, so dataDir then holds the name of the folder that was
  // made.
  host.dataDir = std::filesystem::temp_directory_path() / "zorvas-bench-XXXXXX";
  if (!mkdtemp(host.dataDir.data())) throw std::runtime_error("cannot make a temporary folder");
  host.headless = window.offscreen = true;
}

ScratchOptions::~ScratchOptions() { platform::DeleteFolder(host.dataDir); }

Veteran::Veteran() {
  // The records may be written only once the save has loaded, hence this wait comes before
  // everything else.
  Await("the save", [] { return GameData::loadedGameData; });
  FinishTheGame(GameData::Instance().Records());
  for (int area = 0; area < kAreaCount; ++area) InstallBuiltPackage(area);
  Await("the map", [&] {
    // The condition does work as well: each time it is checked it taps one of the two buttons,
    // until the logo screen is gone.
    if (!driver_.TryTap("LanguageUse")) driver_.TryTap("SkipButton");
    return Constant::CurrentState() != Constant::LOGO_STATE;
  });
  driver_.Step();
}

void Veteran::SetOffForKitchen(int area) {
  LevelDesigner& levels = LevelDesigner::Instance();
  levels.loadArea(area);
  // Levels count from 0, so in an area with 40 of them the last is 39.
  levels.SetUserCurrentLevel(levels.LevelCount(area) - 1);
  Constant::Reset();
  LoadAssetBundle::Instance().LoadGamePLay(area);
}

void Veteran::GetBusy() {
  // The level has to be running before the next wait, which asks the kitchen's customer manager
  // for its customers.
  Await("the level", [] { return Constant::CurrentState() == Constant::GAMEPLAY; });
  Await("four customers", EveryStandIsTaken);
  using enum MACHINE_RECEIPE_TYPE;
  // Picks the dish by area: OMLET for 0, DOSA for 1, R3_DOUBLE_SAMOSA for 2. A further area needs
  // an entry here, or at() throws.
  const auto load = std::array{OMLET, DOSA, R3_DOUBLE_SAMOSA}.at(LevelDesigner::Instance().AreaIndex());
  for (Machine* machine : MachineDeseigner::Instance().Machines()) {
    machine->StartCooking(MACHINE_STATE::START_COOKING, load);
    machine->OnTap();
  }
}

void Veteran::SetOffForMap() { UIManager::Instance()->ReturnToMap(); }

void Veteran::Draw() {
  driver_.Paint().Present();
  // Presenting may return before the drawing is done; without this wait, a time taken around
  // Draw() could miss part of the frame's cost.
  WaitForCard();
}

void Veteran::Await(const std::string& what, const std::function<bool()>& condition) {
  if (!driver_.WaitUntil(condition, kPatience)) throw std::runtime_error("waited in vain for " + what);
}

}  // namespace zorvas::bench

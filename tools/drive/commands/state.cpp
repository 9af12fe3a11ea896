/*
 * Reports the game's state as JSON, waits for a screen, or opens a level directly. `state` reads
 * the game's shared objects and adds the kitchen only while there is a Chef. `until` and `level`
 * step the game through Driver::WaitUntil and throw when the time runs out. `level` sets the area,
 * the level and the counters in Constant before it asks for the kitchen to load.
 */
#include "drive/command.h"
#include "engine/animation/animator.h"
#include "kitchen/chef/chef.h"
#include "kitchen/customers/customer.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/lessons/help_generator.h"
#include "kitchen/screens/hud_menu.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/progress/game_data.h"
#include "model/text/string_constant.h"
#include "services/packages/load_asset_bundle.h"
#include "standin/stand_ins.h"

namespace zorvas::drive {
namespace {

// Seconds of game time: WaitUntil turns them into a number of steps, however fast those run.
constexpr float kUsualPatience = 60;

Answer Describe(const HandObject& hand) { return {{"dish", NameOf(hand.id)}, {"burned", hand.IsBurned()}}; }

Answer Describe(const Customer& customer) {
  Answer order = Answer::array();
  for (const RECEIPE_ID dish : customer.RecipeList()) order.push_back(NameOf(dish));
  // The first match wins, so "coming" means that none of the three checks holds.
  const char* phase = customer.IsWaitingForOrder() ? "ordering"
                      : customer.IsWaitingToPay()  ? "paying"
                      : customer.IsLeaving()       ? "leaving"
                                                   : "coming";
  return {{"stand", customer.PositionId()},  {"phase", phase},          {"order", order},
          {"patience", customer.Patience()}, {"vip", customer.IsVip()}, {"ticks", customer.TickCount()}};
}

// Follows Chef::Instance() without a check, so it may be called only while there is a Chef.
void DescribeKitchen(Answer& answer) {
  const Chef& chef = *Chef::Instance();
  answer["comboCoins"] = Constant::CurrentLevelComboCoins;
  answer["avatar"] = chef.chefFrontAnimator->GetNode().Name();
  answer["visits"] = chef.PendingVisits();
  answer["hands"] = {Describe(chef.leftHandObject), Describe(chef.rightHandObject)};
  answer["customers"] = Answer::array();
  for (const Handle<Customer>& customer : CustomerManager::Instance()->Customers()) {
    answer["customers"].push_back(Describe(*customer));
  }
}

void DescribeState(Driver&, Arguments&, Answer& answer) {
  const GameData& progress = GameData::Instance();
  const HudMenu* hud = HudMenu::Instance();
  answer["screen"] = NameOf(Constant::CurrentState());
  answer["timeScale"] = Time::Scale();
  answer["area"] = LevelDesigner::Instance().AreaIndex();
  answer["level"] = progress.UserCurrentLevel();
  answer["coins"] = std::llround(progress.COIN());
  answer["gems"] = std::llround(progress.GEM());
  answer["supplies"] = std::llround(progress.ENERGY());
  answer["xpLevel"] = progress.XpLevel();
  answer["levelCoins"] = Constant::CurrentLevelCoin;
  // Without a HUD the count is 0, the same as in a level that has no star yet.
  answer["stars"] = hud ? hud->CurrentStarCount() : 0;
  answer["lesson"] = static_cast<int>(HelpGenerator::RunningHelp());
  answer["language"] = LocalizationManager::Language();
  if (Chef::Instance()) DescribeKitchen(answer);
}

// until SCREEN [SECONDS]
void RunUntil(Driver& driver, Arguments& arguments, Answer&) {
  const std::string name = arguments.Word();
  const std::optional<ScreenState> screen = FromName<ScreenState>(name);
  if (!screen) throw std::runtime_error("unknown screen " + name);
  const float seconds = arguments.Empty() ? kUsualPatience : arguments.Seconds();
  // Returns at once, without a step, if the game is already at that screen.
  if (!driver.WaitUntil([&] { return Constant::CurrentState() == *screen; }, seconds)) {
    throw std::runtime_error("still at " + NameOf(Constant::CurrentState()));
  }
}

// level AREA INDEX: costs no supplies, and returns as the kitchen opens.
void OpenLevel(Driver& driver, Arguments& arguments, Answer&) {
  const int area = arguments.Integer();
  const int index = arguments.Integer();
  // Everything below relies on the loaded progress, so a command sent right after the start waits
  // for it here.
  if (!driver.WaitUntil([] { return GameData::loadedGameData; }, kUsualPatience)) {
    throw std::runtime_error("the game has not started");
  }
  LevelDesigner& levels = LevelDesigner::Instance();
  // The area is checked first; the short circuit keeps a bad one from reaching LevelCount.
  if (area < 0 || area >= kAreaCount || index < 0 || index >= levels.LevelCount(area)) {
    throw std::runtime_error("no such level");
  }
  if (!InstallBuiltPackage(area)) throw std::runtime_error("cannot install the package");

  // A map that has only just loaded would overwrite these as it starts.
  driver.Step();
  levels.loadArea(area);
  levels.SetUserCurrentLevel(index);
  // LevelStatus takes no argument, so the area and the index are set before it is asked.
  Constant::CurrentLevelPlayed = GameData::Instance().LevelStatus() == LEVEL_STATUS::UNLOCKED_PLAYED;
  Constant::CurrentLevelHighScore = false;
  Constant::Reset();
  // An earlier level may have left the time scale at another value.
  Time::SetScale(1);

  const World& world = driver.GetWorld();
  // Taken before the load is asked for. If a kitchen is already open, its Chef alone would end the
  // wait at once. With 3 loads so far, the wait needs a fourth and a Chef.
  const int loads = world.SceneLoads();
  LoadAssetBundle::Instance().LoadGamePLay(area);
  if (!driver.WaitUntil([&] { return world.SceneLoads() > loads && Chef::Instance(); }, kUsualPatience)) {
    throw std::runtime_error("the kitchen did not open");
  }
  driver.Step();
}

}  // namespace

void AddStateCommands(Commands& commands) {
  commands["state"] = DescribeState;
  commands["until"] = RunUntil;
  commands["level"] = OpenLevel;
}

}  // namespace zorvas::drive

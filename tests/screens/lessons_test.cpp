/*
 * Starts cooking lessons by hand and checks how they advance, where their ring points and how they
 * end. A test designs the level and plays it, then calls CreateHelp(), and from there follows the
 * lesson through its current step, its overlay and the node that it asks the player to tap. Chef
 * and machines are driven through the kitchen fixture.
 */
#include "engine/input.h"
#include "kitchen/lessons/help_generator.h"
#include "machines/builders/machine_deseigner.h"
#include "machines/machine.h"
#include "screens/kitchen_fixture.h"

namespace zorvas {
namespace {

class LessonRules : public KitchenFixture {
 protected:
  // An empty list leaves the egg's station out, which is how a test gets a lesson that cannot be
  // completed.
  void PlayOmeletteLesson(std::vector<INGREDIENTS_IDS> stations = {INGREDIENTS_IDS::Egg}) {
    level_.currentMachines = {MACHINE_IDS::STOVE};
    level_.currentIngredients = std::move(stations);
    AddCustomer({RECEIPE_ID::OMLET});
    Play();
    Lessons().CreateHelp(HELP_ID::HELP_OMLET_ID);
  }

  static HelpGenerator& Lessons() { return *HelpGenerator::Instance(); }
  static Machine& At(ALL_MACHINE_IDS placement) {
    return *MachineDeseigner::Instance().FindMachine(placement);
  }
};

TEST_F(LessonRules, ATimedStepThatIsDrawnAgainEndsOnlyItself) {
  PlayOmeletteLesson();
  WaitUntil([] { return Lessons().overlay->CircularObject->Active(); });
  // Both visits must leave the lesson at the customer step, although the second one comes when
  // that step is already showing.
  for (ALL_MACHINE_IDS stove : {ALL_MACHINE_IDS::STOVE1, ALL_MACHINE_IDS::STOVE6}) {
    TheChef().AddTarget(At(stove));
    Step();
    EXPECT_FALSE(Lessons().overlay->CircularObject->Active());
    WaitUntil([] { return !TheChef().IsWalking(); });
    Wait(0.2f);
    EXPECT_EQ(Lessons().GetStep().Step_Id, HELP_POSTION_ID::HELP_POS_CUSTOMER);
  }
  // Long after both visits the lesson stands at the egg. A timer left over from the first drawing
  // would show here as a step too many.
  Wait(20);
  EXPECT_EQ(Lessons().GetStep().Step_Id, HELP_POSTION_ID::HELP_POS_EGG);
}

TEST_F(LessonRules, TheRingFollowsAResize) {
  PlayOmeletteLesson();
  WaitUntil([] { return Lessons().AskedTap(); });
  // The shapes are 4:3, 3:2 and 21:9. The egg's position is read again after each change because
  // it moves with the screen too.
  for (Vec2 size : {Vec2{1024, 768}, {1440, 960}, {2520, 1080}}) {
    World::Current().SetScreenSize(size);
    Step();
    const Vec2 egg = At(ALL_MACHINE_IDS::STOVE_INGREDIENT_SLOT1).GetNode().ScreenPosition();
    EXPECT_LT(Distance(Lessons().overlay->CircularObject->ScreenPosition(), egg), 1) << size.x;
  }
}

TEST_F(LessonRules, ALessonWhoseStationIsMissingGivesTheKitchenBack) {
  PlayOmeletteLesson({});
  Wait(60);
  EXPECT_FALSE(Lessons().isShowingHelp);
}

TEST_F(LessonRules, ThoseThatNoLevelStartsCanBeFollowedToo) {
  using enum HELP_ID;
  level_.currentMachines = AllOf<MACHINE_IDS>();
  level_.currentIngredients = AllOf<INGREDIENTS_IDS>();
  // The order is empty for now: each round of the loop writes its own dish into this one customer
  // before Play() copies the level.
  AddCustomer({});
  for (const auto& [area, help, dish] : {
           std::tuple(kCanteenArea, HELP_WATER_MELLON_PINE_APPLE_ID, RECEIPE_ID::WATER_MELLON_PINE_APPLE),
           {kCanteenArea, HELP_KIVI_PINE_APPLE_ID, RECEIPE_ID::KIVI_PINE_APPLE},
           {kCanteenArea, HELP_WATER_MELLON_KIVI_PINE_APPLE_ID, RECEIPE_ID::WATER_MELLON_KIVI_PINE_APPLE},
           {kCafeArea, HELP_R3_DOUBLE_SAMOSA_SAUCE, RECEIPE_ID::R3_DOUBLE_SAMOSA_SAUCE},
       }) {
    level_.currentCustomers[0].recipeList = {dish};
    LevelDesigner::Instance().loadArea(area);
    Progress().SetUnlockedLevel(kLevelIndex + 1);
    Play(area);
    Lessons().CreateHelp(help);
    const Customer& guest = AwaitOrder();
    ASSERT_TRUE(Lessons().isShowingHelp);
    WaitUntil([] {
      // Taps whatever the lesson asks for, once per step of the wait. There may be nothing to tap
      // at the moment, and then the step just passes.
      if (const Node* ringed = Lessons().AskedTap())
        World::Current().GetInput().PushTap(ringed->ScreenPosition());
      return !Lessons().isShowingHelp;
    });
    // The end of the lesson is not enough: the guest must have received the dish as well.
    EXPECT_TRUE(guest.IsWaitingToPay()) << NameOf(help);
  }
}

TEST_F(LessonRules, NoneStartsWithTheTutorialsOffOrFromAnotherKitchen) {
  Progress().FTUE = false;
  PlayOmeletteLesson();
  EXPECT_FALSE(Lessons().IsInValidMachinePress(MACHINE_IDS::DUSTBIN, ALL_MACHINE_IDS::DUSTBIN));
  // The tutorials are on again, so in the second half only the choice of a lesson from another
  // kitchen can keep it from starting.
  Progress().FTUE = true;
  Lessons().CreateHelp(HELP_ID::HELP_DOSA_ID);
  EXPECT_FALSE(Lessons().IsInValidCustomerPress());
}

}  // namespace
}  // namespace zorvas

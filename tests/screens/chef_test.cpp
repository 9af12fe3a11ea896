/*
 * Puts the chef through walks and carried dishes in a running kitchen and reads the outcome from
 * her public state. Her targets are Spots, which append a letter to the fixture's diary when she
 * starts working, so the order of visits becomes a string to compare. SetUp starts play with one
 * tea customer; a test that changes the save or the level calls Play again afterwards.
 */
#include "engine/animation/animator.h"
#include "kitchen/chef/recipe_handler.h"
#include "model/design/power_up_manager.h"
#include "model/save/saved_fields.h"
#include "screens/kitchen_fixture.h"

namespace zorvas {
namespace {

using enum RECEIPE_ID;

// Notes its name in a diary at every visit.
class Spot : public ChefTarget {
 public:
  Spot(std::string& diary, char kind) : diary_(diary), kind_(kind) {}

  void StartWorking(Chef&) override {
    diary_ += kind_;
    DisableTick();
  }
  // The cast is unchecked, so a Spot may be compared only with another Spot. Equal letters mean
  // the same place, whatever the x.
  bool IsAtSamePosition(const ChefTarget& other) const override {
    return static_cast<const Spot&>(other).kind_ == kind_;
  }

 private:
  std::string& diary_;
  char kind_;
};

class ChefTest : public KitchenFixture {
 protected:
  void SetUp() override {
    Launch();
    AddCustomer({TEA});
    Play();
  }

  Spot& AddSpot(char kind, float x) {
    Node& node = World::Current().Stage().AddChild();
    auto& spot = node.Add<Spot>(diary_, kind);
    spot.ChefStandPosition = {x, -200};
    spot.tickMark = node.AddChild().SetActive(false);
    return spot;
  }
  void FinishVisits() {
    WaitUntil([] { return !TheChef().IsWalking(); });
  }

  std::string diary_;
};

TEST_F(ChefTest, WorksTheQueueInOrderAndPassesOverTargetsThatAreGone) {
  Spot& a = AddSpot('a', -300);
  Spot& b = AddSpot('b', 300);
  Spot& gone = AddSpot('x', 0);
  for (Spot* spot : {&a, &gone, &b, &a}) TheChef().AddTarget(*spot);
  gone.GetNode().Destroy();

  // Stops between the second and the third visit. The mark of a is still on because a waits in the
  // queue a second time, although its first visit called DisableTick.
  WaitUntil([&] { return diary_ == "ab"; });
  EXPECT_TRUE(a.tickMark->Active());
  EXPECT_FALSE(b.tickMark->Active());
  FinishVisits();
  EXPECT_EQ(diary_, "aba");
  EXPECT_FALSE(a.tickMark->Active());

  // While paused AddTarget queues nothing.
  Constant::SetCurrentState(Constant::PAUSE_SCREEN);
  TheChef().AddTarget(b);
  EXPECT_EQ(TheChef().PendingVisits(), 0);
}

TEST_F(ChefTest, TheOlderDishKeepsItsPriorityWhenSheTurns) {
  Chef& chef = TheChef();
  chef.SetRightHandValues(TEA, 100);
  Step();
  chef.SetLeftHandValues(OMLET, 40);
  Step();
  // Priority 1 marks the older dish, here the tea in the right hand. Turning moves both dishes to
  // the opposite hands and their priorities with them, hence 1 and 0 further down.
  EXPECT_EQ(std::pair(chef.leftHandPriority, chef.rightHandPriority), std::pair(0, 1));

  chef.AddTarget(AddSpot('a', 300));
  FinishVisits();
  EXPECT_LT(chef.GetNode().Scale().x, 0);
  EXPECT_EQ(chef.leftHandObject.id, TEA);
  EXPECT_EQ(chef.rightHandObject.objectQuality, 40);
  EXPECT_EQ(std::pair(chef.leftHandPriority, chef.rightHandPriority), std::pair(1, 0));

  // Another of the same kind is reached without turning.
  chef.AddTarget(AddSpot('a', 100));
  FinishVisits();
  EXPECT_EQ(chef.leftHandObject.id, TEA);

  // With the tea gone, the omelette is the only dish left and takes over priority 1.
  chef.ResetLeftHandValues();
  Step();
  EXPECT_EQ(std::pair(chef.leftHandPriority, chef.rightHandPriority), std::pair(0, 1));
}

TEST_F(ChefTest, ThePowerUpQuickensHerEverywhereButInTheChawl) {
  PowerUpManager::Instance().EnablePowerUp(POWERUP_ID::SPEED_UP_CHEF);
  for (const auto& [area, drink, bonus] :
       {std::tuple(kChawlArea, TEA, 0), std::tuple(kCanteenArea, JUICE, 5)}) {
    level_.currentCustomers[0].recipeList = {drink};
    Play(area);
    const Vec2 start = TheChef().GetNode().Position();
    TheChef().AddTarget(AddSpot('a', 2000));
    // The target is too far away to reach in one Step, so the distance covered, divided by step
    // time and world unit, is her walking speed.
    Step();
    EXPECT_NEAR(Distance(TheChef().GetNode().Position(), start) / Time::kStep / kWorldUnit,
                LevelDesigner::Instance().ChefWalkSpeed + bonus, 0.01);
  }
}

TEST_F(ChefTest, AHeldDishShowsItsQualityAndUpgrades) {
  *LevelField(Progress().Records(), INGREDIENTS_IDS::Noodles) = 2;
  *LevelField(Progress().Records(), INGREDIENTS_IDS::Cheese) = 1;
  Play();
  TheChef().SetLeftHandValues(NOODLES_CHEESE, 0);
  const Animator& view = *TheChef().leftHandRecipeHandler->GetNode().Get<Animator>();
  EXPECT_EQ(view.GetInteger("RecId"), ToInt(NOODLES_CHEESE));
  EXPECT_EQ(view.GetInteger("Quality"), 0);
  EXPECT_EQ(view.GetInteger("Noodels"), 2);
  EXPECT_EQ(view.GetInteger("Cheese"), 1);
}

}  // namespace
}  // namespace zorvas

/*
 * Cooks on the machines of three areas and checks how long they take, what a visit takes or adds,
 * and when a dish burns. A test sets upgrades, locks or power-ups first, then calls Open, and acts
 * through Use, with Hold deciding what the chef carries on arrival. AwaitReady returns the time it
 * waited, which is compared with the recipe's cooking time within kSlack. Some machines start by
 * themselves and others only after a visit, so a test may await a machine that it never used.
 */
#include "kitchen/lessons/help_generator.h"
#include "kitchen/screens/ui_manager.h"
#include "machines/cookers/burners.h"
#include "model/design/power_up_manager.h"
#include "model/sound/sound_manager.h"
#include "screens/machine_fixture.h"

namespace zorvas {
namespace {

using enum RECEIPE_ID;

class Burners : public MachineFixture {
 protected:
  // The omelette's burning time before any upgrade; tests scale it themselves.
  static float BurningTime() { return ReceipeDeseigner::Instance().GetReceipeBurningTime(OMLET); }
};

TEST_F(Burners, CookThenBurnAtThePaceOfTheirUpgrade) {
  // The last two numbers act as percentages of cooking and burning time: the dish is ready after
  // 0.8 of the one and burned after 1.2 of the other.
  SetUpgrade(Kind::STOVE, 1, 80, 120);
  Open();
  const Machine& stove = The(At::STOVE1);
  const CircularProgressBar& ring = *static_cast<const Cooker&>(stove).progressBars.at(0);

  Use(At::STOVE_INGREDIENT_SLOT1);
  EXPECT_EQ(ring.BarType(), CircularProgressBar::GREEN);
  EXPECT_NEAR(AwaitReady(At::STOVE1), CookingTime(OMLET) * 0.8f, kSlack);
  EXPECT_EQ(ring.BarType(), CircularProgressBar::RED);

  // Half of the lengthened burning time, as 0.6 is half of 1.2, so quality has dropped from 100 to
  // about 50. The other 0.6 passes before the state turns to BURNED.
  Wait(BurningTime() * 0.6f);
  EXPECT_NEAR(stove.CurrentRecipeQuality(), 50, 1);
  EXPECT_NEAR(WaitUntil([&] { return stove.MachineState() == MACHINE_STATE::BURNED; }), BurningTime() * 0.6f,
              kSlack);
  EXPECT_FALSE(ring.GetNode().Active());

  // With both hands full the burned dish has to stay on the stove. One free hand is enough to
  // clear it.
  Hold({TEA}, {TEA});
  Use(At::STOVE1);
  EXPECT_EQ(stove.MachineState(), MACHINE_STATE::BURNED);
  Hold({TEA});
  Use(At::STOVE1);
  EXPECT_EQ(Left().id, OMLET);
  EXPECT_TRUE(Left().IsBurned());
}

TEST_F(Burners, StartEachDishFreshAfterABurnedOne) {
  Open();
  Use(At::STOVE_INGREDIENT_SLOT1);
  WaitUntil([] { return The(At::STOVE1).MachineState() == MACHINE_STATE::BURNED; });
  // Takes the burned dish off, and Hold then empties her hands. The next omelette must start at
  // quality 100 and inherit nothing from this one.
  Use(At::STOVE1);
  Hold({});

  Use(At::STOVE_INGREDIENT_SLOT1);
  AwaitReady(At::STOVE1);
  Use(At::STOVE1);
  EXPECT_EQ(Left().objectQuality, 100);
}

TEST_F(Burners, FillInOrderAndSkipTheLockedOnes) {
  // At this upgrade two stoves take dishes. The omelette goes to the first and the noodles to the
  // second, so the third ingredient finds no open stove.
  SetUpgrade(Kind::STOVE, 2);
  *LevelField(Progress().Records(), INGREDIENTS_IDS::Noodles) = 2;
  Open();
  for (const At station :
       {At::STOVE_INGREDIENT_SLOT1, At::STOVE_INGREDIENT_SLOT2, At::STOVE_INGREDIENT_SLOT3})
    Use(station);
  EXPECT_EQ(The(At::STOVE1).RecipeType(), MACHINE_RECEIPE_TYPE::OMLET);
  EXPECT_EQ(The(At::STOVE2).RecipeType(), MACHINE_RECEIPE_TYPE::NOODLES_PREMUIM);
  EXPECT_EQ(The(At::STOVE3).MachineState(), MACHINE_STATE::IDLE);
}

TEST_F(Burners, NeverBurnWhenSuperBoughtOrLentByTheLevel) {
  for (const bool bought : {false, true}) {
    // The loan is tested before the purchase, because a bought stove would hide whether the
    // level's flag works by itself. The second pass turns the flag off for the same reason.
    level_.SuperStoveOn = !bought;
    if (bought) Buy(Kind::SUPER_STOVE_FOR_DEVELOPER);
    Open();
    Use(At::STOVE_INGREDIENT_SLOT1);
    AwaitReady(At::STOVE1);
    Wait(2 * BurningTime());
    Use(At::STOVE1);
    EXPECT_EQ(Left().id, OMLET);
    EXPECT_EQ(Left().objectQuality, 100);
  }
}

TEST_F(Burners, HurryAndHoldTheDishDuringTheirLesson) {
  Open();
  HelpGenerator::Instance()->CreateHelp(HELP_ID::HELP_OMLET_ID);
  Use(At::STOVE_INGREDIENT_SLOT1);
  // During the lesson cooking takes a third of the usual time, and quality stays at 100 even
  // beyond the normal burning time.
  EXPECT_NEAR(AwaitReady(At::STOVE1), CookingTime(OMLET) / 3, kSlack);
  Wait(BurningTime() + 1);
  EXPECT_EQ(The(At::STOVE1).CurrentRecipeQuality(), 100);
}

using Cookers = MachineFixture;

TEST_F(Cookers, StandStillOutsidePlay) {
  Open();
  Use(At::STOVE_INGREDIENT_SLOT1);
  Use(At::GRILLER);
  Constant::SetCurrentState(Constant::OBJECTIVE_SCREEN);
  Wait(20);
  // Only the stove and the griller were used. The other three start by themselves, and after 20
  // seconds outside play each still has its one dish cooking.
  for (const At machine : {At::STOVE1, At::GRILLER, At::OVEN, At::PASTA_MAKER, At::KETALI}) {
    EXPECT_EQ(Cooking(machine), 1) << NameOf(machine);
  }
}

TEST_F(Cookers, PaneerGrillDoesOneThingAVisit) {
  SetUpgrade(Kind::GRILLER, 2);
  Open();
  Hold({TEA}, {TEA});
  // There is room for two, so the third visit adds nothing. Her full hands keep these visits from
  // collecting a dish.
  for (int visit = 0; visit < 3; ++visit) Use(At::GRILLER);
  EXPECT_EQ(Cooking(At::GRILLER), 2);
  EXPECT_NEAR(AwaitReady(At::GRILLER, 2), CookingTime(PANEER_TIKKA), kSlack);

  Hold({});
  Use(At::GRILLER);
  EXPECT_EQ(Left().id, PANEER_TIKKA);
  EXPECT_TRUE(Right().IsEmpty());
  // Taking one dish ends the visit: the second stays on the grill, and the freed place is not
  // refilled until she comes again.
  EXPECT_EQ(Ready(At::GRILLER), 1);
  EXPECT_EQ(Cooking(At::GRILLER), 0);
}

TEST_F(Cookers, OvenAddsBreadToAGoodPastaAndBakesAgain) {
  Open();
  Hold({OLIVE_RED_SAUCE_PASTA, 63});
  Use(At::OVEN);
  EXPECT_EQ(Right().id, OLIVE_RED_SAUCE_PASTA);

  AwaitReady(At::OVEN);
  // Quality 0 counts as burned, so that pasta gets no bread. The other one does, keeps its 63, and
  // the oven starts its next bread at once.
  Hold({RED_SAUCE_PASTA, 0}, {OLIVE_RED_SAUCE_PASTA, 63});
  Use(At::OVEN);
  EXPECT_EQ(Right().id, RED_SAUCE_PASTA);
  EXPECT_EQ(Left().id, OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD);
  EXPECT_EQ(Left().objectQuality, 63);
  EXPECT_EQ(Cooking(At::OVEN), 1);
}

TEST_F(Cookers, BowlsFillOneAtATimeWheneverOneIsEmptied) {
  SetUpgrade(Kind::JALEBI_MAKER, 2);
  Open(kCanteenArea);
  Wait(1);
  // Nothing cooks before the first visit. After it the bowls fill one after the other, without
  // further visits.
  EXPECT_EQ(Cooking(At::JALEBI_MAKER), 0);
  Use(At::JALEBI_MAKER);
  EXPECT_NEAR(AwaitReady(At::JALEBI_MAKER), CookingTime(JALEBI), kSlack);

  // Emptying a bowl in the very step that the other finishes must not start it twice over.
  Step();
  const auto& maker = static_cast<const Cooker&>(The(At::JALEBI_MAKER));
  WaitUntil([&] { return maker.CurrentCookingTime() <= 0; });
  Use(At::JALEBI_MAKER);
  EXPECT_EQ(Left().id, JALEBI);
  // One bowl was emptied and the other had just finished, so a single cooking time brings both
  // back to ready.
  EXPECT_NEAR(AwaitReady(At::JALEBI_MAKER, 2), CookingTime(JALEBI), kSlack);
}

TEST_F(Cookers, KettlePoursItsCupsInTurn) {
  constexpr float kSwings = 0.6f;
  SetUpgrade(Kind::KETALI, 2);
  Open();
  AwaitReady(At::KETALI);
  // Each further cup costs a cooking time plus 0.6 for the pot's swings.
  EXPECT_NEAR(AwaitReady(At::KETALI, 2), CookingTime(TEA) + kSwings, kSlack);
  // Longer than the swings, so the pot has left the last cup and the visit yields a single tea.
  // Further down she comes without this pause and leaves with both hands full.
  Wait(1);

  Use(At::KETALI);
  EXPECT_EQ(Left().id, TEA);
  EXPECT_TRUE(Right().IsEmpty());

  // The cup that the pot is just leaving comes together with a full one.
  Hold({});
  AwaitReady(At::KETALI, 2);
  Use(At::KETALI);
  EXPECT_FALSE(TheChef().IsChefFree());
  // Both cups were taken and are refilled in turn, so the time doubles, and the slack with it.
  EXPECT_NEAR(AwaitReady(At::KETALI, 2), 2 * (CookingTime(TEA) + kSwings), 2 * kSlack);
}

TEST_F(Cookers, JuicerCupsShareOneTimer) {
  SetUpgrade(Kind::JUICER, 3);
  Open(kCanteenArea);
  EXPECT_NEAR(AwaitReady(At::JUICER, 3), CookingTime(JUICE) / 3, kSlack);

  Use(At::JUICER);
  Wait(CookingTime(JUICE) / 2);
  Use(At::JUICER);
  // The second visit must not restart the timer: half a cooking time passed before it, and the
  // other half fills the cups emptied by both visits.
  EXPECT_NEAR(AwaitReady(At::JUICER, 3), CookingTime(JUICE) / 2, kSlack);
}

TEST_F(Cookers, AssemblerDoublesOnceAndWaitsForAFryer) {
  constexpr At kRaw = At::R3_SAMOSA_INGREDIENT_MACHINE;
  constexpr At kAssembler = At::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE;
  SetUpgrade(Kind::R3_DEEP_FRYER, 1);
  Open(kCafeArea);

  Use(kRaw);
  AwaitReady(kAssembler);
  Use(kRaw);
  Wait(1);
  // The batch is already doubled, so this third visit neither adds to it nor restarts the timer.
  // One second has passed since the doubling, hence the cooking time minus 1 below.
  Use(kRaw);
  EXPECT_NEAR(AwaitReady(kAssembler), CookingTime(R3_UNFRIED_SAMOSA) - 1, kSlack);
  Use(kAssembler);
  EXPECT_EQ(The(At::R3_DEEP_FRYER_SLOT1).CurrentRecipeId(), R3_DOUBLE_SAMOSA);

  // With the double locked, the second raw visit of a batch changes nothing. The first batch goes
  // to slot 2 as a single, and the next finds both fryers taken and waits on the assembler.
  Lock(R3_DOUBLE_SAMOSA);
  for (int batch = 0; batch < 2; ++batch) {
    Use(kRaw);
    Use(kRaw);
    AwaitReady(kAssembler);
    Use(kAssembler);
  }
  // Two fryers are always open, and no more.
  EXPECT_EQ(The(At::R3_DEEP_FRYER_SLOT2).CurrentRecipeId(), R3_SINGLE_SAMOSA);
  EXPECT_EQ(Ready(kAssembler), 1);
}

TEST_F(Cookers, InstantCookSkipsTheWaitOfAllButTheBhajiPot) {
  PowerUpManager::Instance().EnablePowerUp(POWERUP_ID::INSTANT_COOK);
  Open(kCafeArea);
  Use(At::R3_IDLIMAKER);
  Use(At::R3_WADA_INGREDIENT_MACHINE);
  Wait(0.5f);
  for (const At machine : {At::R3_IDLIMAKER, At::R3_JUICER, At::R3_UNFRIED_WADA_INGREDIENT_MACHINE}) {
    EXPECT_GT(Ready(machine), 0) << NameOf(machine);
  }
  EXPECT_EQ(Ready(At::R3_PAV_BHAJI_MACHINE), 0);
}

TEST_F(Cookers, InstantCookServesTheWholeCanteenAndNothingInTheChawl) {
  PowerUpManager::Instance().EnablePowerUp(POWERUP_ID::INSTANT_COOK);
  const auto readyAtOnce = [&](int area, std::vector<At> visits, std::vector<At> machines) {
    Open(area);
    for (const At visit : visits) Use(visit);
    Wait(0.5f);
    // Counts the machines that have something ready, not their dishes, so 4 means each canteen
    // machine in the list.
    return std::ranges::count_if(machines, Ready);
  };
  EXPECT_EQ(readyAtOnce(kCanteenArea, {At::DOSA_TAVA_INGREDIENT_SLOT1, At::JALEBI_MAKER},
                        {At::DOSA_TAVA_1, At::JALEBI_MAKER, At::BURGER_GRILL, At::JUICER}),
            4);
  // The stove and the griller are visited here too, so that the zero covers machines that were
  // given work.
  EXPECT_EQ(readyAtOnce(kChawlArea, {At::STOVE_INGREDIENT_SLOT1, At::GRILLER},
                        {At::STOVE1, At::GRILLER, At::PASTA_MAKER, At::OVEN, At::KETALI}),
            0);
}

TEST_F(Cookers, AVisitThatOutlastsTheLevelLeavesNothingSizzling) {
  const auto sizzles = [] {
    return SoundManager::Instance().IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND);
  };
  Open();
  ASSERT_TRUE(sizzles());
  // A bare tap only sends her off, so the level can end while she is still walking. The visit is
  // then completed and the stove does cook, but the sound must stay off.
  The(At::STOVE_INGREDIENT_SLOT1).OnTap();
  UIManager::Instance()->OnGameOver(false);
  WaitUntil([] { return Cooking(At::STOVE1); });
  EXPECT_FALSE(sizzles());
}

}  // namespace
}  // namespace zorvas

/*
 * Puts dishes into the chef's hands, sends the chef to a station and compares both hands
 * afterwards. Most rules are rows in tables that Check runs one after another in the same kitchen,
 * so what a station keeps, such as a dish on the shelf, carries over to the next row. The other
 * tests watch what happens around a visit: queued taps, fines, and whether a tap reaches the
 * machine it is meant for.
 */
#include "engine/input.h"
#include "screens/machine_fixture.h"

namespace zorvas {
namespace {

using enum RECEIPE_ID;

class Stations : public MachineFixture {
 protected:
  // The right hand has the priority.
  struct Case {
    // A hand object is a dish and its quality. The rows use quality 0 for a dish that can no
    // longer be served or improved.
    At station;
    HandObject right;
    HandObject left;
    RECEIPE_ID rightAfter;
    RECEIPE_ID leftAfter;
  };

  void Check(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
      SCOPED_TRACE(NameOf(each.station) + " with " + NameOf(each.right.id) + ", " + NameOf(each.left.id));
      Hold(each.right, each.left);
      Use(each.station);
      EXPECT_EQ(Right().id, each.rightAfter);
      EXPECT_EQ(Left().id, each.leftAfter);
      // Adding an ingredient must keep the quality of the dish. A hand that was emptied has
      // nothing left to compare.
      if (!Right().IsEmpty()) {
        EXPECT_EQ(Right().objectQuality, each.right.objectQuality);
      }
    }
  }
};

TEST_F(Stations, ChooseAHandInTheChawl) {
  Open();
  // While locked, the omlet with tomato gives way to the noodles in the other hand, yet it is
  // still made when the omlet is the only dish held.
  Lock(OMLET_TOMATO);
  // The order of the shelf rows matters. The dishes of quality 0 are refused, then the tea goes
  // in, then the full shelf takes nothing, and at last the free hand gets the tea back. The
  // dustbin takes a dish of quality 0 first, even from the left hand.
  Check({
      {At::CHEESE_INGRDIENT, {OMLET, 70}, {NOODLES}, OMLET_CHEESE, NOODLES},
      {At::CHEESE_INGRDIENT, {OMLET, 0}, {NOODLES}, OMLET, NOODLES_CHEESE},
      {At::CHEESE_INGRDIENT, {OMLET_TOMATO}, {TEA}, OMLET_TOMATO, TEA},
      {At::TOMATO_INGRDIENT, {OMLET}, {NOODLES}, OMLET, NOODLES_TOMATO},
      {At::TOMATO_INGRDIENT, {OMLET}, {}, OMLET_TOMATO, NONE},
      {At::OLIVE_INGREDIENT,
       {PASTA},
       {RED_SAUCE_PASTA_WITH_GARLIC_BREAD},
       PASTA,
       OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD},
      {At::PASTA_INGREDIENT, {PASTA}, {}, PASTA, PASTA},
      {At::PASTA_INGREDIENT, {TEA}, {TEA}, TEA, TEA},
      {At::DUSTBIN, {TEA}, {OMLET, 0}, TEA, NONE},
      {At::DUSTBIN, {TEA}, {OMLET}, NONE, OMLET},
      {At::STORAGE, {OMLET, 0}, {NOODLES, 0}, OMLET, NOODLES},
      {At::STORAGE, {OMLET, 0}, {TEA}, OMLET, NONE},
      {At::STORAGE, {OMLET}, {NOODLES}, OMLET, NOODLES},
      {At::STORAGE, {OMLET}, {}, OMLET, TEA},
  });
}

TEST_F(Stations, BuildFruitPlates) {
  Open(kCanteenArea);
  // A fruit joins a plate that lacks it, whatever the plate already holds. If neither hand can use
  // it, it goes into a free hand, and with two full hands nothing changes.
  Check({
      {At::SALAD_SLOT2, {}, {}, NONE, KIVI},
      {At::SALAD_SLOT2, {WATER_MELLON}, {}, WATER_MELLON_KIVI, NONE},
      {At::SALAD_SLOT2, {WATER_MELLON_KIVI}, {}, WATER_MELLON_KIVI, KIVI},
      {At::SALAD_SLOT2, {WATER_MELLON_PINE_APPLE}, {PINE_APPLE}, WATER_MELLON_KIVI_PINE_APPLE, PINE_APPLE},
      {At::SALAD_SLOT2, {JUICE}, {PINE_APPLE}, JUICE, KIVI_PINE_APPLE},
      {At::SALAD_SLOT2, {KIVI}, {KIVI}, KIVI, KIVI},
  });
}

TEST_F(Stations, MakeNoLockedDishInTheCafe) {
  Open(kCafeArea);
  Lock(R3_IDLI_SAMBHAR);
  Lock(R3_PAV_BAHAJI);
  Check({
      {At::R3_SAMBHAR_INGREDIENT_MACHINE, {R3_IDLI}, {}, R3_IDLI, NONE},
      {At::R3_PAV_INGREDIENT_MACHINE, {R3_BHAJI}, {}, R3_PAV_BAHAJI, NONE},
  });
  // The pav bahaji was still made while locked, as long as the dish with onion was open. With both
  // locked, the pav goes to the wada in the left hand.
  Lock(R3_PAV_BHAJI_ONION);
  Check({{At::R3_PAV_INGREDIENT_MACHINE, {R3_BHAJI}, {R3_SINGLE_WADA}, R3_BHAJI, R3_SINGLE_WADA_PAV}});
}

TEST_F(Stations, ShelfKeepsTheRightDishWhenTheChefTurnsAway) {
  Open();
  Hold({OMLET, 61}, {TEA});
  The(At::STORAGE).OnTap();
  // Tapped before the chef has reached the shelf, so the second visit is already waiting when the
  // first one happens.
  The(At::OLIVE_INGREDIENT).OnTap();
  WaitUntil([] { return !TheChef().IsWalking(); });
  EXPECT_TRUE(Left().id == TEA || Right().id == TEA);

  Hold({});
  Use(At::STORAGE);
  EXPECT_EQ(Left().id, OMLET);
  // 61 shows that the very omlet put away has come back, and not a fresh one.
  EXPECT_EQ(Left().objectQuality, 61);
}

TEST_F(Stations, DustbinFinesOnlyForADish) {
  Open();
  Constant::AddLevelCoins(8);
  Use(At::DUSTBIN);
  EXPECT_EQ(Constant::CurrentLevelCoin, 8);
  // Each dish costs 5 coins: 8 becomes 3, and then 3 stops at 0 rather than falling below. The
  // visit with empty hands above cost nothing.
  for (const int left : {3, 0}) {
    Hold({TEA});
    Use(At::DUSTBIN);
    EXPECT_EQ(Constant::CurrentLevelCoin, left);
  }
}

TEST_F(Stations, TapsQueueVisitsUnlessLockedOrWobbling) {
  SetUpgrade(Kind::STOVE, 1);
  Open();
  // Three quick taps queue three visits at the cheese. The dustbin and the oven wobble after the
  // first and refuse the rest, and the locked stove takes none.
  const std::pair<At, int> cases[] = {
      {At::CHEESE_INGRDIENT, 3}, {At::STOVE2, 0}, {At::DUSTBIN, 1}, {At::OVEN, 1}};
  for (const auto& [placement, visits] : cases) {
    Machine& machine = The(placement);
    for (int tap = 0; tap < 3; ++tap) machine.OnTap();
    EXPECT_EQ(machine.TickCount(), visits) << NameOf(placement);
    EXPECT_EQ(machine.tickMark->Active(), visits > 0);
    // Once the chef has made the queued visits, the tick mark must be gone again.
    WaitUntil([] { return !TheChef().IsWalking(); });
    EXPECT_FALSE(machine.tickMark->Active());
  }
}

TEST_F(Stations, AFullKitchenHasOnlyItsOwnObjectsAndEachTakesItsOwnTaps) {
  Open(kCanteenArea);
  // A shelf that was not bought is not in the kitchen at all, so the search finds nothing.
  EXPECT_FALSE(MachineDeseigner::Instance().FindMachine(At::R2_EXTRA_STORAGE));

  for (const Kind shelf : {Kind::R1_EXTRA_STORAGE, Kind::R2_EXTRA_STORAGE, Kind::R3_EXTRA_STORAGE})
    Buy(shelf);
  for (int area = 0; area < kAreaCount; ++area) {
    Open(area);
    Wait(2);
    const std::vector<Machine*> machines = MachineDeseigner::Instance().Machines();
    EXPECT_EQ(machines.size(), 19u);
    for (const Machine* machine : machines) {
      const Node& node = machine->GetNode();
      const Rect bounds = node.ScreenBounds();
      // Four points a tenth in from the corners. If a neighbour or an overlay covered one of them,
      // the topmost target there would not be this machine's own area.
      for (const Vec2 share : {Vec2{0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}}) {
        EXPECT_EQ(Input::TargetAt(bounds.min + bounds.Size() * share), node.Get<TapArea>()) << node.Name();
      }
    }
  }
}

}  // namespace
}  // namespace zorvas

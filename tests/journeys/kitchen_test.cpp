/*
 * Plays the same late level in each of three kitchens without serving, to see that a customer
 * answers a tap and that the level still ends, with no coins gained.
 */
#include "journeys/journey.h"

namespace zorvas {
namespace {

using KitchenJourney = Journey;

TEST_F(KitchenJourney, InEveryKitchenTapsReachCustomersAndAnUnservedLevelEnds) {
  Start();
  for (const std::string area : {"0", "1", "2"}) {
    SCOPED_TRACE("area " + area);
    const Json coins = Do("level " + area + " 58; until GAMEPLAY; state")["coins"];
    const std::string stand = Do("wait 0.5; state")["customers"].at(0)["stand"].dump();
    TapWhenReady("Customer" + stand);
    EXPECT_EQ(State()["customers"][0]["ticks"], 1);
    EXPECT_EQ(Do("wait 2; state")["customers"][0]["ticks"], 0);

    const Json end = Do("until RESULT_SCREEN 900; state");
    EXPECT_EQ(end["customers"], Json::array());
    EXPECT_EQ(end["coins"], coins);
  }
  // Levels count from 0 and an area has 60, so 59 is the last.
  EXPECT_EQ(Try("level 0 60")["ok"], false);
  EXPECT_EQ(Try("until GAMEPLAY 1")["ok"], false);
}

}  // namespace
}  // namespace zorvas

/*
 * Launches reward flights through the HUD effect and checks when the saved counts change relative
 * to the listener's call. Each flight runs from a new "source" node to the counter that OnLaunch()
 * registered for its type. The listener writes down the coin count it finds on arrival, which
 * shows whether the credit came first.
 */
#include "scenes/common/fly_ins.h"
#include "support/model_fixture.h"

namespace zorvas {
namespace {

using enum EFFECT_TYPE;

struct Listener : Component, IEffectListner {
  void EffectOver(EFFECT_TYPE) override { onArrival(); }
  std::function<void()> onArrival;
};

class FlyInTest : public ModelFixture {
 protected:
  void OnLaunch() override {
    Node& canvas = World::Current().Canvas();
    effect_ = BuildGameHudEffect(canvas);
    for (const EFFECT_TYPE type : {COINS, GEMS})
      effect_->SetTarget(type, canvas.AddChild("counter", kCounter));
    listener_ = canvas.AddChild().Add<Listener>();
    listener_->onArrival = [this] { coinsAtArrival_.push_back(Progress().COIN()); };
  }

  void Fly(EFFECT_TYPE type, int amount, Vec2 from = {}) {
    effect_->AddEffect(World::Current().Canvas().AddChild("source", from), listener_.Get(), type, amount);
  }

  static constexpr Vec2 kCounter{-400, 300};
  Handle<GameHudEffect> effect_;
  Handle<Listener> listener_;
  std::vector<double> coinsAtArrival_;
};

TEST_F(FlyInTest, CreditsOnArrivalAndThenTellsTheListenerFromAnyStart) {
  // The second and third starts share one coordinate with the counter and the last is the counter
  // itself, so the path may have no width, no height or no length.
  for (const Vec2 from : {Vec2{300, -200}, Vec2{kCounter.x, -200}, Vec2{300, kCounter.y}, kCounter}) {
    coinsAtArrival_.clear();
    const double coins = Progress().COIN();
    Fly(COINS, 40, from);
    EXPECT_EQ(Progress().COIN(), coins);
    Wait(2);
    EXPECT_EQ(coinsAtArrival_, std::vector{coins + 40});
  }
}

TEST_F(FlyInTest, LandsAtOnceWhenTheSceneClosesOrTheGameQuits) {
  const double gems = Progress().GEM();
  Fly(GEMS, 5);
  Step();
  Restart();
  EXPECT_EQ(Progress().GEM(), gems + 5);

  Fly(GEMS, 6);
  World::Current().RegisterScene("next", [](World&) {});
  World::Current().LoadScene("next");
  Step();
  EXPECT_EQ(Progress().GEM(), gems + 11);
  // The listener notes the coins for gem flights too, so two entries mean one call for each
  // flight.
  EXPECT_EQ(coinsAtArrival_.size(), 2u);
}

TEST_F(FlyInTest, SurvivesAListenerThatLaunchesMoreOrIsGone) {
  const double gems = Progress().GEM();
  // The first arrival launches eight flights from inside its own callback and then destroys their
  // listener, so they must still pay, 8 gems in all.
  listener_->onArrival = [&] {
    for (int i = 0; i < 8; ++i) Fly(GEMS, 1);
    listener_->GetNode().Destroy();
  };
  Fly(COINS, 1);
  Wait(4);
  EXPECT_EQ(Progress().GEM(), gems + 8);
}

}  // namespace
}  // namespace zorvas

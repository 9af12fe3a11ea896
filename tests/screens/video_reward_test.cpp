/*
 * Plays rewarded videos through a local ad network that each launch activates, with
 * DeliverVideoReward connected to hand out what they pay. One test takes the offer at the end of a
 * level, first skipping the video and then watching it; the other sets rewards on the manager
 * directly, without opening an offer.
 */
#include "app/video_rewards.h"
#include "event_recorder.h"
#include "level_screens_fixture.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "standin/ads/local_ad_network.h"

namespace zorvas {
namespace {

class VideoRewardTest : public LevelScreensFixture {
 protected:
  void OnLaunch() override {
    LevelScreensFixture::OnLaunch();
    AdMobSdkManager& ads = AdMobSdkManager::Instance();
    ads.Activate(World::Current().KeptStage().AddChild().Add<LocalAdNetwork>());
    ads.rewarded.Connect(DeliverVideoReward);
  }
};

TEST_F(VideoRewardTest, TheOffersVideoBringsACustomerForFreeUnlessItIsSkipped) {
  AddCustomer({RECEIPE_ID::TEA});
  Play();
  Earn(99);
  WaitUntil([] { return State() == Constant::SO_CLOSE_SCREEN; });
  Wait(0.5f);
  const int stock = Progress().EXTRA_CUTOMERS();

  // The Back key cuts this first video short, so the offer still stands seven seconds later.
  TapAndSettle("SoCloseVideo");
  World::Current().GetInput().Push({platform::InputEvent::Kind::kBack});
  Wait(7);
  EXPECT_EQ(State(), Constant::SO_CLOSE_SCREEN);

  // Recording starts after the skipped video, so the one event expected belongs to the video
  // watched to its end.
  const EventRecorder events;
  Tap("SoCloseVideo");
  Wait(6);
  EXPECT_THAT(events.fired, testing::ElementsAre("Video_Ad_Shown @SoCloseScreen"));
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  AwaitOrder();
  EXPECT_EQ(Progress().EXTRA_CUTOMERS(), stock);
}

TEST_F(VideoRewardTest, ARewardWhoseScreenHasGoneIsStillCredited) {
  using enum RewardType;
  Progress().SubEnergy(3);
  const auto wealth = [] { return Progress().COIN() + Progress().GEM() + Progress().ENERGY(); };
  // Each video is set to pay 2, but REWARD_SCREEN_COINS adds 100 all the same, and a customer or
  // None leaves this sum alone.
  for (const auto& [type, paid] : {std::pair(COINS, 2),
                                   {GEMS, 2},
                                   {ENERGY, 2},
                                   {RESULT_COINS, 2},
                                   {REWARD_SCREEN_COINS, 100},
                                   {REWARD_CUSTOMER, 0},
                                   {None, 0}}) {
    Wait(1);
    const double before = wealth();
    AdMobSdkManager::Instance().setReward(type, 2);
    AdMobSdkManager::Instance().ShowRewardedAd("Test");
    Wait(6);
    EXPECT_EQ(wealth(), before + paid) << static_cast<int>(type);
  }
}

}  // namespace
}  // namespace zorvas

/*
 * Runs the ad manager against a network and against house ads, which are described by files on a
 * fake server. A test serves its files, starts the game and offers occasions for an ad by moving
 * the wall clock on; what appears is written as a string of N, H and -. The files and the choice
 * of an EmptyNetwork have to be in place before the start, because OnLaunch and the manager read
 * them then.
 */
#include <fmt/core.h>

#include "engine/input.h"
#include "engine/ui/tap_target.h"
#include "model/signals.h"
#include "model/tarvo_constant.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/ads/house/master_controller.h"
#include "services/services_fixture.h"
#include "standin/ads/ad_card.h"

namespace zorvas {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A network that never has an ad.
class EmptyNetwork : public AdSdk {
 public:
  ConsentStatus Consent() const override { return consent; }
  void GatherConsent(std::function<void(const std::string&)> done) override { done("no form"); }
  void Initialize(const std::string&, std::function<void(bool)> done) override {
    ++starts;
    done(true);
  }
  // Answers within the call itself, so a count that rises later means a new attempt by the
  // manager.
  void Load(AdFormat, const std::string&, Loaded done) override {
    ++loads;
    done(nullptr, "no fill");
  }

  ConsentStatus consent = ConsentStatus::kObtained;
  int starts = 0;
  int loads = 0;
};

class AdsTest : public ServicesFixture {
 protected:
  struct Master {
    int startFrom = 2;
    int frequency = 9;
    int delay = 0;
    bool alternate = false;
    const char* forceUpdate = "-1";
  };

  // The server's address goes into the configuration before the base class launches. An
  // EmptyNetwork is made anew at each launch, so its counters begin at zero, and it has its
  // consent before the manager gets it.
  void OnLaunch() override {
    Config().SetText("/servers/houseAds", server_.Address());
    ServicesFixture::OnLaunch();
    if (!emptyNetworkConsent_) return;
    network_ = World::Current().KeptStage().AddChild().Add<EmptyNetwork>();
    network_->consent = *emptyNetworkConsent_;
    Ads().Activate(*network_);
  }

  // Serves one ad with that click target and region.
  void Serve(const Master& master, const std::string& click = "close",
             const std::string& region = "0,0,90,90") {
    server_.On("dorvanazorvas.xml",
               {fmt::format("<m><startFrom>{}</startFrom><showHouseAds>TRUE</showHouseAds><dir>a</dir>"
                            "<showNormalAds>true</showNormalAds><frequency>{}</frequency><delay>{}</delay>"
                            "<alternate>{}</alternate><forceupdate>{}</forceupdate></m>",
                            master.startFrom, master.frequency, master.delay, master.alternate,
                            master.forceUpdate)});
    server_.On("a/adinfo.xml",
               {fmt::format(R"(<b><event click="{}" color="" al="" lrectx="{}"/></b>)", click, region)});
    server_.On("a/image_landscape_x.jpg", {Picture()});
  }
  static std::string Picture() {
    return platform::ReadFile(ZORVAS_BUILD_DIR "/www/HouseAdsNew/mango-muddle/image_landscape_l.jpg").bytes;
  }

  void StartWithAds() {
    Start();
    Wait(0.5f);
    Ads().SetIsAdEnable(true);
  }

  // What an occasion that many seconds on puts on screen: a Network ad, a House ad or nothing.
  char Offer(int secondsLater = 20) {
    WallClock().Advance(secondsLater);
    Ads().ShowInterstitialAd("Test");
    Step();
    return AdCard::Instance() ? 'N' : Ads().IsShowingHouseAd() ? 'H' : '-';
  }
  void Back() {
    World::Current().GetInput().Push({platform::InputEvent::Kind::kBack});
    Step();
    Settle();
    Wait(0.5f);
  }
  // Closes what each occasion showed before offering the next one; Turns(4, 10) covers four
  // occasions ten seconds apart.
  std::string Turns(int count, int secondsApart = 20) {
    std::string turns;
    for (; count > 0; --count, Back()) turns += Offer(secondsApart);
    return turns;
  }
  // Insisting on a single reachable target also shows that nothing behind the ad can be tapped.
  void TapOnlyTarget() {
    const auto targets = Input::ReachableTargets();
    ASSERT_EQ(targets.size(), 1u);
    World::Current().GetInput().PushTap(targets[0].point);
    Step();
  }

  static AdMobSdkManager& Ads() { return AdMobSdkManager::Instance(); }

  std::optional<ConsentStatus> emptyNetworkConsent_;
  Handle<EmptyNetwork> network_;
};

TEST_F(AdsTest, TurnsFollowTheMasterFile) {
  // startFrom counts the network ads before a house ad, and frequency caps the house ads: with 1
  // and 2 the turns go N H N H and then N to the end. With a delay of 60, the second house turn
  // falls three occasions of 20 seconds after the first, is refused and stays empty instead of
  // going to the network.
  const std::pair<Master, const char*> cases[] = {
      {{}, "NNHNNHNN"},
      {{.startFrom = 1, .frequency = 2}, "NHNHNNNN"},
      {{.delay = 60}, "NNHNN-NN"},
      {{.alternate = true}, "NNHNNNNN"},
      {{.startFrom = 3, .alternate = true}, "NNNNNNNN"},
  };
  for (const auto& [master, turns] : cases) {
    Serve(master);
    StartWithAds();
    EXPECT_EQ(Turns(8), turns);
  }
}

TEST_F(AdsTest, InterstitialsKeepTwentySecondsFromAnyAdAndObeyTheSwitches) {
  Serve({.startFrom = 0});
  Start();
  Wait(0.5f);
  EXPECT_EQ(Turns(1), "-") << "not enabled yet";
  Ads().SetIsAdEnable(true);
  TarvoConstant::IN_HOUSE_AD_ENABLED = false;
  // House ads are off, so startFrom 0 has no effect. The second and fourth occasions come ten
  // seconds after an ad, too soon, while the third comes 20 seconds after the first.
  EXPECT_EQ(Turns(4, 10), "N-N-");

  Ads().ShowRewardedAd("Test");
  Back();
  // The rewarded video restarts the twenty seconds: 19 after it is too early, one more is enough.
  EXPECT_EQ(Offer(19), '-');
  EXPECT_EQ(Turns(1, 1), "N");

  Ads().SetIsPremium(true);
  Start();
  Wait(0.5f);
  EXPECT_TRUE(Ads().IsAdEnable());
  // Premium stops the interstitials although IsAdEnable stays true, and rewarded videos can still
  // be had.
  EXPECT_EQ(Turns(1), "-");
  EXPECT_TRUE(Ads().IsRewardedAdAvailable());
  Signals().progressReset();
  EXPECT_FALSE(Ads().IsPremium() || Ads().IsAdEnable());
}

TEST_F(AdsTest, AnEmptyNetworkIsRetriedAndHouseAdsFillIn) {
  emptyNetworkConsent_ = ConsentStatus::kObtained;
  Serve({.frequency = 2});
  StartWithAds();
  EXPECT_EQ(network_->starts, 1);
  // Loads come in twos. Counting the half second in StartWithAds, the retry has to fall between
  // about 8.5 and 10.5 seconds after the start.
  Wait(8);
  EXPECT_EQ(network_->loads, 2);
  Wait(2);
  EXPECT_EQ(network_->loads, 4);
  // With nothing from the network, house ads take the turns from the first one on, without waiting
  // for startFrom, until the frequency of 2 is used up.
  EXPECT_EQ(Turns(3), "HH-");

  emptyNetworkConsent_ = ConsentStatus::kRequired;
  StartWithAds();
  EXPECT_EQ(network_->starts, 0);
}

TEST_F(AdsTest, AVideoHoldsTheGameAndPaysOnceAndOnlyIfWatchedToTheEnd) {
  StartWithAds();
  const double coins = Progress().COIN();
  Ads().setReward(RewardType::COINS, 30);
  // Totals run on from row to row. Closed at 4.8 seconds the video pays nothing, at 5.2 it pays
  // 30, at 1 again nothing. After 7 it has ended by itself, so game time moves again and the total
  // is 60.
  for (const auto& [seconds, total] : {std::pair(4.8f, 0), {5.2f, 30}, {1.f, 30}, {7.f, 60}}) {
    const double gameTime = Time::Now();
    Ads().ShowRewardedAd("Test");
    // Asking again while the first video is up must not add a second payment.
    Ads().ShowRewardedAd("Test");
    Wait(seconds);
    EXPECT_EQ(Time::Now() == gameTime, seconds < 7);
    Back();
    EXPECT_EQ(Progress().COIN(), coins + total) << seconds;
  }
}

TEST_F(AdsTest, AVideoThatFailsToOpenPaysNothingAndIsReplaced) {
  StartWithAds();
  const double coins = Progress().COIN();
  // This interstitial stays up, which is why the video asked for next cannot open.
  ASSERT_EQ(Offer(), 'N');
  Ads().setReward(RewardType::COINS, 30);
  Ads().ShowRewardedAd("Test");
  EXPECT_THAT(LogText(), HasSubstr("Rewarded ad failed to open"));
  Back();
  EXPECT_EQ(Progress().COIN(), coins);
  EXPECT_TRUE(Ads().IsRewardedAdAvailable());
}

TEST_F(AdsTest, BadFilesOnlyMeanNoHouseAd) {
  std::string huge = Picture();
  // In a JPEG the bytes FF C0 begin the frame header, with height and width five bytes on. Both
  // become 0x7FFF, so a small file claims 32767 by 32767 pixels.
  huge.replace(huge.find("\xff\xc0") + 5, 4, "\x7f\xff\x7f\xff");
  const std::pair<const char*, FakeServer::Answer> cases[] = {
      {"dorvanazorvas.xml", {"<m><startFrom>0</startFrom>"}},
      {"dorvanazorvas.xml", {"<m><startFrom>0</startFrom><showHouseAds>true</showHouseAds></m>"}},
      {"a/adinfo.xml", {"<b><event"}},
      {"a/adinfo.xml", {R"(<b><event click="close" color="" al="" rectx="0,0,9,9"/></b>)"}},
      {"a/adinfo.xml", {.status = 404}},
      {"a/image_landscape_x.jpg", {"not a picture"}},
      {"a/image_landscape_x.jpg", {huge}},
  };
  for (const auto& [file, answer] : cases) {
    Serve({.startFrom = 0});
    // Has to follow Serve, which would put the good file back. With startFrom 0 a working set
    // shows H first, so NN means that the network took the turns.
    server_.On(file, answer);
    StartWithAds();
    EXPECT_EQ(Turns(2), "NN") << file << ": " << answer.body.substr(0, 30);
  }
}

TEST_F(AdsTest, OnlySafeLinksOpenAndTheBackKeyAlwaysCloses) {
  struct Case {
    const char* click;
    const char* opens;
    bool stays;
  };
  // Fields left out are nullptr and false: nothing opens and the tap closes the ad. The file link
  // and the web link ending in close both do that, while other leaves the ad up until Back.
  for (const Case& test : {Case{"https://a.example/?b", "https://a.example/?b"},
                           {"market://details?id=b", "details?id=b&referrer=utm_source%3DHouseAds"},
                           {"file:///etc/http"},
                           {"https://a.example/close"},
                           {"other", nullptr, true}}) {
    SCOPED_TRACE(test.click);
    Serve({.startFrom = 0}, test.click);
    StartWithAds();
    ASSERT_EQ(Offer(), 'H');
    TapOnlyTarget();
    EXPECT_EQ(Ads().IsShowingHouseAd(), test.stays);
    if (test.opens) {
      EXPECT_THAT(TheDesktop().OpenedUrls(), ElementsAre(HasSubstr(test.opens)));
    } else {
      EXPECT_TRUE(TheDesktop().OpenedUrls().empty());
    }
    Back();
    EXPECT_FALSE(Ads().IsShowingHouseAd());
  }

  // A region that cannot be read does not cost the ad its turn, and Back still closes it.
  Serve({.startFrom = 0}, "close", "1,2,three,4");
  StartWithAds();
  EXPECT_EQ(Turns(2), "HH");
  EXPECT_FALSE(Ads().IsShowingHouseAd());
}

TEST_F(AdsTest, EveryHouseAdIsTheSameSizeAndFetchesOneSuccessor) {
  Serve({.startFrom = 0});
  StartWithAds();
  for (int ad = 0; ad < 3; ++ad, Back()) {
    // The first round sees the fetch made at the start, later rounds the one for the ad that
    // follows the one just shown.
    EXPECT_EQ(server_.Take("adinfo.xml").size(), 1u);
    ASSERT_EQ(Offer(), 'H');
    EXPECT_NEAR(World::Current().KeptCanvas().Find("ContainerAds")->ScreenBounds().Size().y, 720 * 0.95, 0.1);
  }
}

TEST_F(AdsTest, OnlyANewerVersionForcesAnUpdate) {
  for (const auto& [version, forced] : {std::pair("-1", false), {"1.6", false}, {"99.5", true}}) {
    Serve({.forceUpdate = version});
    Start();
    EXPECT_EQ(TheDesktop().ShownMessages().size(), forced) << version;
  }
}

TEST(HouseAdPictures, AreNamedForTheSmallestBucketThatFits) {
  // The name gives orientation as well as size: 1920 by 1080 is wider than high and gets
  // landscape, 480 by 800 does not.
  for (const auto& [width, height, name] : {std::tuple(400, 240, "image_landscape_l"),
                                            {480, 800, "image_h"},
                                            {720, 1280, "image_x"},
                                            {1920, 1080, "image_landscape_xh"}}) {
    EXPECT_EQ(MasterController::CheckResolution(width, height), name);
  }
}

}  // namespace
}  // namespace zorvas

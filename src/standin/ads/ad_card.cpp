/*
 * Builds the cover, frame and poster in one static call, adds a footer for the format and then
 * raises the ad's opened, impression and paid events. From there an interstitial waits for a
 * button, while a rewarded video runs a frame-by-frame routine that grants the reward. Close
 * button, back key and routine all leave through Close(), which raises the closed event.
 */
#include "standin/ads/ad_card.h"

#include "engine/animation/tween.h"
#include "engine/game_time.h"
#include "engine/ui/interruption.h"
#include "model/sound/sound_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/promo/promoted_games.h"
#include "services/device/store_links.h"

namespace zorvas {
namespace {

constexpr Vec2 kFrameSize{880, 660};
constexpr float kPosterWidth = 800;
constexpr float kFooterY = -244;
constexpr Color kNight = Color::Hex(0x2b1a38);
constexpr float kAppearSeconds = 0.2f;
constexpr float kFarewellSeconds = 0.6f;

}  // namespace

void AdCard::Open(std::shared_ptr<FullScreenAd> ad, AdFormat format, int game, std::function<void()> earned) {
  Node& cover = Interruption::AddCover("Ad", [] { Instance()->Close(); });
  AdCard& card = cover.Add<AdCard>();
  // Set before there is a button to press, since Close() and the install button raise their events
  // through it.
  card.ad_ = ad;
  cover.AddChild("night").Stretch().Add<Image>(kNight);
  Animator& rays = kit::Animated(cover, "ui/sunburst", {}, 3.5f);
  // Real time, as for the frame's tween and the farewell pause, because the game stands still
  // behind the card.
  rays.realTime = true;
  rays.GetNode().SetAlpha(0.25f);

  Node& frame = kit::Frame(cover, {0, -6}, kFrameSize);
  Node& poster = AddGamePoster(frame, game, {0, 58}, kPosterWidth);
  Node& tag =
      kit::Picture(poster, "ui/controls/pill", {104, -38}, {176, 40}).GetNode().SetAnchor(anchor::kTopLeft);
  kit::Label(tag, kit::Key("Ad_Tag"), {}, {150, 30}, kit::kCaption.Sized(18));
  format == AdFormat::kRewarded ? card.BuildVideo(frame, game) : card.BuildInterstitial(frame, game);
  kit::RoundButton(
      frame, "AdClose", "close", kFrameSize / 2 - Vec2{14, 18}, [&card] { card.Close(); }, kit::Tone::kRose);

  cover.SetActive(true).Wake();
  ScaleTo(frame.SetScale(0.9f), 1, kAppearSeconds, {.realTime = true});
  ad->opened();
  ad->impressionRecorded();
  ad->paid();
  if (format == AdFormat::kRewarded) card.PlayVideo(std::move(earned));
}

void AdCard::BuildInterstitial(Node& frame, int game) {
  AddGameHeading(frame, game, {-140, kFooterY}, 530);
  // The tap is reported before the store page opens, and the card stays up until it is closed
  // separately.
  const auto install = [this, game] {
    PlaySound(SoundId::BUTTON_PRESS_SOUND);
    ad_->clicked();
    OpenOtherGamePage(game);
  };
  kit::TextButton(frame, "AdInstall", kit::Key("Ad_Install"), {275, kFooterY}, install,
                  {.size = {256, 80}, .icon = "download"});
}

void AdCard::BuildVideo(Node& frame, int game) {
  constexpr Vec2 kBadge{354, 0};
  constexpr Vec2 kWords{172, 0};
  constexpr Vec2 kWordsBox{256, 76};
  AddGameHeading(frame, game, {-190, kFooterY}, 430);
  progress_ = kit::Bar(frame, {0, -136}, {kPosterWidth - 44, 24});

  watching_ = frame.AddChild("watching", {0, kFooterY});
  kit::Label(*watching_, kit::Key("Ad_Keep_Watching"), kWords, kWordsBox, kit::kCaption.Right());
  kit::Picture(*watching_, "ui/buttons/round-orange", kBadge, {84, 84});
  countdown_ = kit::Number(*watching_, kBadge + Vec2{0, 3}, 60, kit::kTitle);

  // Lies in the same place as the watching group and stays hidden until PlayVideo() swaps the two.
  watched_ = frame.AddChild("watched", {0, kFooterY}).SetActive(false);
  kit::Label(*watched_, kit::Key("Ad_Reward_Earned"), kWords, kWordsBox,
             kit::kBody.Tinted(kit::kGreen).Right());
  kit::Icon(*watched_, "tick", kBadge, 84);
}

Routine AdCard::PlayVideo(std::function<void()> earned) {
  constexpr int kSteps = kVideoSeconds * Time::kStepsPerSecond;
  for (int step = 0; step < kSteps; ++step) {
    // Whole-number division holds each number for one second's worth of steps: the first step
    // shows 5 and the last 1, never 0. On that last step the bar reaches exactly 1.
    countdown_->SetNumber(kVideoSeconds - step / Time::kStepsPerSecond);
    progress_->SetValue((step + 1.f) / kSteps);
    co_await NextFrame{};
  }
  // Granted before the farewell pause, so that closing the card during it cannot cost the player
  // the reward.
  earned();
  watching_->SetActive(false);
  watched_->SetActive(true);
  PlaySound(SoundId::STAR_AT_HUD_SOUND);
  co_await RealSeconds{kFarewellSeconds};
  Close();
}

void AdCard::Close() {
  GetNode().SetActive(false).Destroy();
  ad_->closed();
}

}  // namespace zorvas

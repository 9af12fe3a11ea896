#include "app/game.h"

#include "app/wiring.h"
#include "model/signals.h"
#include "scenes/scenes.h"

namespace zorvas {
namespace {

constexpr double kLongestGoodbyeSeconds = 1;
constexpr double kSettingsRetrySeconds = 10;

}  // namespace

Game::Game(platform::Host& host, const Options& options)
    : host_(host), audio_(/*silent=*/options.host.headless), world_(host_.contentDir, options.seed) {
  // Without a window the clock moves with the steps, so that a run repeats exactly.
  if (options.host.headless) host_.clock.Pin(options.now.value_or(host_.clock.UnixSeconds()));
  world_.SetScreenSize({static_cast<float>(options.window.width), static_cast<float>(options.window.height)});
  host_.desktop->SetScreenSize(options.window.width, options.window.height);
  ConnectLayers();
  RegisterScenes(world_);
  world_.LoadScene(0);
  world_.Step();
}

void Game::Step() {
  host_.http.Poll();
  host_.desktop->Poll();
  world_.Step();
  audio_.Advance(Time::kStep);
  // On a full disk, trying again at every step would flood the log.
  if (Time::RealNow() >= nextSettingsSave_ && !host_.settings.Save()) {
    nextSettingsSave_ = Time::RealNow() + kSettingsRetrySeconds;
    Signals().saveFailed();
  }
}

void Game::Quit() {
  world_.Quit();
  host_.http.Wait(kLongestGoodbyeSeconds);
}

}  // namespace zorvas

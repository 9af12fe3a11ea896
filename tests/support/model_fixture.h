#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/world.h"
#include "model/progress/game_data.h"
#include "model/setting_kinds.h"
#include "model/start_model.h"
#include "model/text/localization_manager.h"
#include "model/text/string_constant.h"
#include "platform/audio.h"
#include "platform/host.h"
#include "support/temp_folder.h"

namespace zorvas {

// A started model on an empty data folder, with the baked content, a silent sound card and a wall clock
// pinned in UTC. Override SetUp() to prepare files before calling Launch().
class ModelFixture : public testing::Test {
 protected:
  // Monday 2024-01-01 12:00:00 UTC.
  static constexpr int64_t kFirstLaunch = 1'704'110'400;

  void SetUp() override { Launch(); }
  void TearDown() override {
    // The language is static, and would reach the next test of the same process.
    if (world_ && LocalizationManager::Language() != kEnglish) {
      LocalizationManager::SetLanguage(kEnglish);
      StringConstant::reloadText();
    }
    Kill();
  }

  // Runs after StartModel() and before the first step, which loads the save file: the place to connect
  // signals.
  virtual void OnLaunch() {}

  void Launch() {
    host_.emplace(platform::HostOptions{
        .dataDir = folder_.Path(), .headless = true, .settingShapes = GameSettingShape});
    WallClock().Pin(now_);
    WallClock().PinZone(0);
    audio_.emplace(/*silent=*/true);
    world_.emplace(ZORVAS_BUILD_DIR "/content");
    StartModel();
    OnLaunch();
    Step();
  }

  // Ends the run without the save at quit.
  void Kill() {
    if (host_) now_ = WallClock().UnixSeconds();
    world_.reset();
    audio_.reset();
    host_.reset();
  }

  // An orderly quit, and a new start that many seconds later.
  void Restart(int64_t secondsClosed = 0) {
    world_->Quit();
    Kill();
    now_ += secondsClosed;
    Launch();
  }

  // Neither moves the wall clock.
  void Step() {
    world_->Step();
    audio_->Advance(Time::kStep);
  }
  void Wait(float seconds) {
    for (int step = 0; step < seconds * Time::kStepsPerSecond; ++step) Step();
  }

  static GameData& Progress() { return GameData::Instance(); }
  std::string SavePath() const { return folder_ / "dorvanaZorvas.json"; }

  TempFolder folder_;

 private:
  int64_t now_ = kFirstLaunch;
  std::optional<platform::Host> host_;
  std::optional<platform::AudioDevice> audio_;
  std::optional<World> world_;
};

}  // namespace zorvas

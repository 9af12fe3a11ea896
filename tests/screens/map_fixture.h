/*
 * Opens the map with a chosen number of levels won and works it by taps on named nodes. Arrive()
 * writes the progress and then loads the scene, so the map is built from it; Play() goes on from
 * there through area, level and start button.
 */
#pragma once

#include "engine/input.h"
#include "engine/ui/tap_target.h"
#include "menus/controller/game_manager.h"
#include "model/design/level_designer.h"
#include "progression/help/map_help_generator.h"
#include "scenes/map/map_scene.h"
#include "support/model_fixture.h"

namespace zorvas {

// The map, with an empty scene for a kitchen.
class MapFixture : public ModelFixture {
 protected:
  void OnLaunch() override {
    World::Current().RegisterScene(LevelDesigner::MAP_SCENE_INDEX, BuildMapScene);
    World::Current().RegisterScene(LevelDesigner::CHAWL_SCENE_INDEX, [](World&) {});
  }

  // That many levels are won, and the next is the current one.
  void Arrive(int levelsWon = 0) {
    Settings().SetInt("BRASSWICK_ADS_COUNT", 2);
    Progress().setGameStartHelpCompleted(true);
    Progress().SetUnlockedLevel(levelsWon + 1);
    // Levels count from zero: with 3 won, 0 to 2 are played, 3 is current and the unlocked count
    // is 4.
    Progress().SetUserCurrentLevel(levelsWon);
    for (int level = 0; level < levelsWon; ++level)
      Progress().setLevelStatus(level, LEVEL_STATUS::UNLOCKED_PLAYED);
    Progress().setLevelStatus(levelsWon, LEVEL_STATUS::GOING_TO_UNLOCKED);
    Reload();
  }

  void Reload() {
    World::Current().LoadScene(LevelDesigner::MAP_SCENE_INDEX);
    Wait(1.7f);
  }

  void Tap(const std::string& name, float thenWait = 0.5f) {
    Input& input = World::Current().GetInput();
    // Only targets that a finger could reach are searched, so a covered button throws just like a
    // missing one.
    for (const auto& reachable : input.ReachableTargets()) {
      if (reachable.target->GetNode().Name() != name) continue;
      input.PushTap(reachable.point);
      // Leaves the loop at once, because the steps that follow may change the targets.
      return Wait(thenWait);
    }
    throw std::runtime_error("cannot tap " + name);
  }

  void Play(int levelNumber) {
    Tap("Area0");
    Tap("Level" + std::to_string(levelNumber));
    Tap("StartButton", 2.5f);
  }

  static GameManager& Manager() { return *GameManager::Instance(); }
  static MapHelpGenerator& Help() { return *MapHelpGenerator::Instance(); }
};

}  // namespace zorvas

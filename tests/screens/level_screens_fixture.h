#pragma once

#include "engine/input.h"
#include "kitchen/screens/hud_menu.h"
#include "kitchen/screens/ui_manager.h"
#include "kitchen_fixture.h"

namespace zorvas {

// A kitchen whose HUD and panels are worked by taps and the back key. Its targets are 100, 200 and 300 coins,
// and an empty scene stands in for the map.
class LevelScreensFixture : public KitchenFixture {
 protected:
  void OnLaunch() override {
    level_.MaxLevelCoins = {100, 200, 300};
    World::Current().RegisterScene(LevelDesigner::MAP_SCENE_INDEX, [](World&) {});
    Signals().backInKitchen.Connect([] { UIManager::Instance()->OnBackPressed(); });
  }

  static Node& Named(const std::string& name) {
    Node* node = World::Current().Canvas().Find(name);
    if (!node) throw std::runtime_error("nothing is named " + name);
    return *node;
  }

  // Where it is, whatever lies over it.
  void Tap(const std::string& name) {
    World::Current().GetInput().PushTap(Named(name).ScreenPosition());
    Step();
  }
  void TapAndSettle(const std::string& name) {
    Tap(name);
    Wait(0.6f);
  }
  void Back() {
    Signals().backInKitchen();
    Step();
  }

  // Waits until the counter shows them.
  void Earn(int coins) {
    Constant::AddLevelCoins(coins);
    Wait(1);
  }

  void AwaitMap() {
    WaitUntil([] { return !UIManager::Instance(); });
  }
  static ScreenState State() { return Constant::CurrentState(); }
  static HudMenu& Hud() { return *HudMenu::Instance(); }
};

}  // namespace zorvas

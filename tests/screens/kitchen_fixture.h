/*
 * Builds a playable kitchen around a level that the test designs and offers helpers to wait, find
 * a customer and serve. The test fills level_, Play() installs it and loads the scene, and the
 * helpers then step the world until a condition holds. The chef, the customers and the game state
 * are reached through singletons, so the accessors are of use only once the scene exists.
 */
#pragma once

#include <functional>

#include "engine/content/content.h"
#include "engine/ui/tap_target.h"
#include "kitchen/chef/chef.h"
#include "kitchen/customers/customer.h"
#include "kitchen/customers/customer_manager.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "scenes/kitchen/kitchen_scene.h"
#include "support/model_fixture.h"

namespace zorvas {

// A kitchen, playing a level that the test designs in `level_` before it calls Play().
class KitchenFixture : public ModelFixture {
 protected:
  using Order = std::vector<RECEIPE_ID>;

  // No lesson is due there.
  static constexpr int kLevelIndex = 58;

  // Play() copies level_, so a customer added later does not reach the running level. The lists
  // are kept between calls of Play(), and a test that plays twice clears them or gets the earlier
  // customers again.
  void AddCustomer(Order order, int stand = 0, bool vip = false) {
    (vip ? level_.currentVipCustomers : level_.currentCustomers)
        .push_back({CUSTOMER_IDS::MAN, static_cast<CUSTOMER_LOCATION_IDS>(stand), 0, std::move(order)});
  }

  void Play(int area = kChawlArea) {
    if (area != kChawlArea) {
      const std::string package(kAreaNames[area]);
      Content::Current().Mount(package, FolderSource(ZORVAS_BUILD_DIR "/packages-src/" + package));
    }
    LevelDesigner::Instance().loadArea(area);
    // The designed level replaces the one at this index after the area is loaded, and the scene is
    // built after that.
    LevelDesigner::Instance().areaData[area].levelData[kLevelIndex] = level_;
    LevelDesigner::Instance().SetUserCurrentLevel(kLevelIndex);
    Constant::Reset();
    // The area is captured by value because the builder outlives this call.
    World::Current().RegisterScene("test", [area](World& world) { BuildKitchenScene(world, area); });
    World::Current().LoadScene("test");
    Wait(0.1f);
    WaitUntil([] { return IsPlaying(); });
  }

  // The seconds it took. Throws after five minutes.
  float WaitUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first step, so one that already holds costs no time and
    // returns 0.
    int steps = 0;
    for (; !condition(); Step()) {
      if (++steps > 300 * Time::kStepsPerSecond) throw std::runtime_error("waited in vain");
    }
    return steps * Time::kStep;
  }

  Customer& AwaitOrder() {
    Customer* found = nullptr;
    // Takes the first match in the order of Customers(), which need not be the one who has waited
    // longest.
    WaitUntil([&] {
      for (const Handle<Customer>& customer : Director().Customers()) {
        if (!found && customer->IsWaitingForOrder()) found = customer.Get();
      }
      return found;
    });
    return *found;
  }

  // Sends the chef there with these in her hands.
  void Serve(Customer& customer, HandObject first, HandObject second = {}) {
    TheChef().SetLeftHandValues(first.id, first.objectQuality);
    TheChef().SetRightHandValues(second.id, second.objectQuality);
    // Calls the tap handler directly, so nothing lying over the customer matters. The wait ends
    // when the chef stands still, not when the customer has finished.
    customer.collider->onTap();
    WaitUntil([] { return !TheChef().IsWalking(); });
  }

  static bool IsPlaying() { return Constant::CurrentState() == Constant::GAMEPLAY; }
  static Chef& TheChef() { return *Chef::Instance(); }
  static CustomerManager& Director() { return *CustomerManager::Instance(); }

  LEVEL_DATA level_ = [] {
    LEVEL_DATA level;
    level.CustomerMinLongerDelay = level.CustomerMaxLongerDelay = 2;
    level.CustomerShorterDelay = 0.5f;
    level.CustomerMaxSlotOpen = level.MaxCustomerToSpawnAtFirstTime = 4;
    level.MaxLevelCoins = {1000, 2000, 3000};
    level.starPositions = {40, 70, 100};
    return level;
  }();
};

}  // namespace zorvas

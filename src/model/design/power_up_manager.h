#pragma once

#include <algorithm>
#include <array>

#include "engine/singleton.h"
#include "model/ids/kitchen_ids.h"

namespace zorvas {

// The four power-ups that the kitchen consults. No screen offers them yet, so in play they stay off.
class PowerUpManager : public Singleton<PowerUpManager> {
 public:
  static constexpr int kMaxCount = 3;

  float ChefSpeedUpValue = 5;  // added to the walk speed by SPEED_UP_CHEF

  bool IsPowerUpEnabled(POWERUP_ID id) const {
    return ToInt(id) >= 0 && ToInt(id) < CountOf<POWERUP_ID>() && powerUps_[ToInt(id)].enabled;
  }
  void EnablePowerUp(POWERUP_ID id) { powerUps_.at(ToInt(id)).enabled = true; }

  int Count(POWERUP_ID id) const { return powerUps_.at(ToInt(id)).count; }
  void AddPowerUpCount(POWERUP_ID id, int count) { SetCount(id, Count(id) + count); }
  void DecrementBUrningPowerUpCount(POWERUP_ID id) { SetCount(id, Count(id) - 1); }

  // Switches off those that are used up.
  void ResetPowerUps() {
    for (PowerUp& powerUp : powerUps_) powerUp.enabled = powerUp.enabled && powerUp.count > 0;
  }

 private:
  struct PowerUp {
    int count = kMaxCount;
    bool enabled = false;
  };

  void SetCount(POWERUP_ID id, int count) { powerUps_.at(ToInt(id)).count = std::clamp(count, 0, kMaxCount); }

  std::array<PowerUp, 4> powerUps_;
};

}  // namespace zorvas

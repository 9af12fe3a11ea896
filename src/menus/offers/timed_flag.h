#pragma once

#include "model/constant.h"
#include "model/time/timer_rewards_engine.h"

namespace zorvas {

// One of Constant's stored offer flags together with the countdown that runs while it is set.
struct TimedFlag {
  bool IsSet() const { return *flag; }
  bool IsInProgress() const;
  bool HasRunOut() const;
  std::string TimeLeft() const;

  // A countdown that is under way goes on.
  void Start() const;
  // From its full length; the time left is not added.
  void Restart() const;
  void Clear() const;

  bool* flag;
  Countdown countdown;
};

// Of 1, 2 and 3 hours. Several can run at once.
inline constexpr TimedFlag kUnlimitedSupplies[] = {
    {&Constant::IS_UNLIMITED_SUPPLY_1H_OPEN, Countdown::UNLIMITED_SUPPLY_1H},
    {&Constant::IS_UNLIMITED_SUPPLY_2H_OPEN, Countdown::UNLIMITED_SUPPLY_2H},
    {&Constant::IS_UNLIMITED_SUPPLY_3H_OPEN, Countdown::UNLIMITED_SUPPLY_3H},
};

}  // namespace zorvas

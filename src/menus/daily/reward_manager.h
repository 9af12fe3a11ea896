#pragma once

#include <vector>

#include "engine/singleton.h"
#include "menus/daily/reward_engine.h"

namespace zorvas {

// The daily bonus, from the server's time to the coins. It asks for the time once a run; the day that the
// check then reports waits here until the map can offer it. Without the server's time there is no bonus.
class RewardManager : public Singleton<RewardManager>, public RewardCallBack {
 public:
  static constexpr int kNone = -1;
  static constexpr int kBoxes = 6;  // the last is for every later day too
  static constexpr int kVideoCoins = 100;

  RewardManager();

  // The developer's switch of content/tables/progress.json.
  static bool CLEAR_DATA();

  // The login day that has not been offered yet. The first is offered only by the map's arrival.
  int RewardDay() const { return rewardDay; }
  // The box that is on offer and still unpaid, from 1.
  int PresentDay() const { return presentDay; }
  // What that box pays.
  int PresentAmount() const;

  void showReward(int day) override;
  void showRewardMenu(int day);
  // Flies the coins from `src` to the status bar, unless they have been paid.
  void CollectReward(const Node& src);

  // A video was watched for it, which pays a flat amount instead of the day's.
  static inline bool REWARD_2X = false;
  std::vector<int> RewardsDaily;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  // Marks the box as paid and gives its coins, for the caller to credit.
  int TakePresent();

  RewardEngine rewardEngine;
  int rewardDay = kNone;
  int presentDay = kNone;
};

}  // namespace zorvas

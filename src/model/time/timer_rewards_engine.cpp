#include "model/time/timer_rewards_engine.h"

#include <fmt/format.h>

#include <algorithm>

#include "model/constant.h"
#include "model/progress/game_data.h"
#include "model/stored.h"
#include "model/tarvo_constant.h"
#include "model/time/shared_clock.h"
#include "platform/host.h"

namespace zorvas {
namespace {

constexpr int64_t kSecond = TarvoConstant::MILLIES_IN_SEC;
constexpr int64_t kMinute = TarvoConstant::MILLIES_IN_MIN;
constexpr int64_t kHour = TarvoConstant::MILLIES_IN_HOUR;
constexpr int64_t kDay = TarvoConstant::MILLIES_IN_DAY;
// No real start or duration comes near this, and sums of them cannot overflow.
constexpr int64_t kLargestTime = 1'000'000'000'000'000;

constexpr std::string_view kFirstClaimKey = "isFirstTimeClaimed";
constexpr std::string_view ENTRY_FOR_STORING_SERVER_TIME = "REWARD_TIME_SERVER_";

struct CountdownRow {
  std::string_view name;
  int64_t duration;
  const bool* gate;
};

// In the order of Countdown. The server sets the supplies' duration.
constexpr CountdownRow REWARD_CURRENCY[] = {
    {"supplies", 0, nullptr},
    {"Starter Pack", 4 * kHour, &Constant::IS_STARTER_PACK_OPENED},
    {"Starter Pack Wait Time", kHour, &Constant::IS_KOVI_PACK_WAIT_TIME_START},
    {"Kovi's Pack", 8 * kHour, &Constant::IS_KOVIS_PACK_OPENED},
    {"Limited Pack", 48 * kHour, &Constant::IS_LIMITED_OFFER_PACK_OPENED},
    {"Wait Time", 8 * kHour, &Constant::IS_WAIT_TIME_FOR_LIMITED_OFFER_PACK_START},
    {"1H Unlimited Supplies", kHour, &Constant::IS_UNLIMITED_SUPPLY_1H_OPEN},
    {"2H Unlimited Supplies", 2 * kHour, &Constant::IS_UNLIMITED_SUPPLY_2H_OPEN},
    {"3H Unlimited Supplies", 3 * kHour, &Constant::IS_UNLIMITED_SUPPLY_3H_OPEN},
};

std::string StartKey(Countdown id) {
  return fmt::format("{}{}", ENTRY_FOR_STORING_SERVER_TIME, REWARD_CURRENCY[ToInt(id)].name);
}

bool ReadStart(Countdown id, int64_t& start) {
  return ReadStored(StartKey(id), start) && start > -kLargestTime && start < kLargestTime;
}

}  // namespace

TimerRewardsEngine::TimerRewardsEngine()
    : suppliesTime_(std::clamp<int64_t>(TarvoConstant::SUPPLIES_TIME, 0, kLargestTime)) {}

void TimerRewardsEngine::LoadTimerRewardEngine() {
  Log("TimerRewardEngine Time = {}", SharedClock::getServerCurrentMillis());
  runs_ = {};
  isFirstTimeClaimed_ = false;
  ReadStored(kFirstClaimKey, isFirstTimeClaimed_);
  Constant::LoadStoredValues();
  // The unlimited periods are not running yet when the supplies resume, so a refill that is due is not held
  // back.
  for (const Countdown id : AllOf<Countdown>()) initRewardTimer(id);
}

void TimerRewardsEngine::initRewardTimer(Countdown id) {
  Run& run = RunOf(id);
  const bool* gate = REWARD_CURRENCY[ToInt(id)].gate;
  if ((gate && !*gate) || isRewardAvaiable(id)) return;

  run.status = STATUS_PROGRESS;
  if (ReadStart(id, run.rewardStartTimer)) {
    StartAgainIfAhead(id);
    FinishIfDue(id);
  } else {
    run.rewardStartTimer = SharedClock::getSystemCurrentMillis();
    Store(StartKey(id), run.rewardStartTimer);
  }
}

void TimerRewardsEngine::rewardClaimed(Countdown id) {
  const StoreBatch batch;
  if (id == ENERGY && !isFirstTimeClaimed_) {
    isFirstTimeClaimed_ = true;
    Store(kFirstClaimKey, true);
  }
  RunOf(id).status = STATUS_LOADING;
  Settings().DeleteKey(StartKey(id));
  initRewardTimer(id);
}

void TimerRewardsEngine::OnUpdate() {
  for (const Countdown id : AllOf<Countdown>()) {
    if (getStatus(id) == STATUS_PROGRESS) StartAgainIfAhead(id);
  }
}

// A start that lies ahead was taken on a clock that has been set back since. Counting from it would wait
// longer than the countdown's length, a month for a clock that was a month ahead; so it starts again now.
void TimerRewardsEngine::StartAgainIfAhead(Countdown id) {
  Run& run = RunOf(id);
  const int64_t now = SharedClock::getSystemCurrentMillis();
  if (run.rewardStartTimer <= now) return;
  run.rewardStartTimer = now;
  Store(StartKey(id), now);
}

void TimerRewardsEngine::FinishIfDue(Countdown id) {
  if (getRemainingTime(id) >= 0) return;
  RunOf(id).status = STATUS_AVAIABLE_TO_CLAIM;
  timerCompleted(id);
}

void TimerRewardsEngine::timerCompleted(Countdown id) {
  if (id != ENERGY) return;
  GameData& progress = GameData::Instance();
  progress.AddEnergy(std::max(TarvoConstant::SUPPLIES_REWARD, 0));
  // Nothing in no time, as after a reply without these settings, would store a new start at every step.
  if (TarvoConstant::SUPPLIES_REWARD <= 0 && suppliesTime_ == 0) return;
  if (!progress.IsEnergyFull()) rewardClaimed(ENERGY);
}

int64_t TimerRewardsEngine::getCurrecyTime(Countdown id) const {
  return id == ENERGY ? suppliesTime_ : REWARD_CURRENCY[ToInt(id)].duration;
}

int64_t TimerRewardsEngine::getRemainingTime(Countdown id) const {
  return runs_.at(ToInt(id)).rewardStartTimer + getCurrecyTime(id) - SharedClock::getSystemCurrentMillis();
}

std::string TimerRewardsEngine::getCurrentTimeText(Countdown id) {
  const auto suppliesFull = [id] { return id == ENERGY && GameData::Instance().IsEnergyFull(); };
  switch (getStatus(id)) {
    case STATUS_LOADING: return "Fetching";
    case STATUS_ERROR: return "Check Network.";
    case STATUS_AVAIABLE_TO_CLAIM:
      if (id != ENERGY) return "Available";
      if (suppliesFull()) return "Full";
      timerCompleted(ENERGY);
      return "00:00";
    case STATUS_PROGRESS: break;
  }
  FinishIfDue(id);
  return suppliesFull() ? "Full" : RemainingText(id);
}

std::string TimerRewardsEngine::RemainingText(Countdown id) const {
  const int64_t left = std::max<int64_t>(getRemainingTime(id), 0);
  const auto two = [](int64_t number) { return getconvertToTwo(std::to_string(number)); };
  const std::string seconds = two(left / kSecond % 60);
  const std::string minutes = two(left / kMinute % 60) + ":" + seconds;

  if (getCurrecyTime(id) < kMinute) return seconds;
  if (getCurrecyTime(id) <= kHour) return minutes;
  if (left < kDay) return two(left / kHour) + ":" + minutes;
  return fmt::format("{} {}", left / kDay, left < 2 * kDay ? "day" : "days");
}

std::string TimerRewardsEngine::getconvertToTwo(std::string text) { return fmt::format("{:0>2}", text); }

}  // namespace zorvas

#include "menus/offers/timed_flag.h"

#include "model/tarvo_constant.h"
#include "model/text/localization_manager.h"

namespace zorvas {
namespace {

TimerRewardsEngine& Timers() { return TimerRewardsEngine::Instance(); }

}  // namespace

bool TimedFlag::IsInProgress() const {
  return IsSet() && Timers().getStatus(countdown) == CountdownStatus::STATUS_PROGRESS;
}

bool TimedFlag::HasRunOut() const {
  // A countdown notices its end only when it is asked for its text.
  if (IsInProgress() && Timers().getRemainingTime(countdown) < 0) TimeLeft();
  return IsSet() && Timers().isRewardAvaiable(countdown);
}

std::string TimedFlag::TimeLeft() const {
  // The countdown's own word for days is English.
  const int64_t days = Timers().getRemainingTime(countdown) / TarvoConstant::MILLIES_IN_DAY;
  if (IsInProgress() && days > 0) return Tr(days == 1 ? "Offer_OneDay" : "Offer_Days", days);
  return Timers().getCurrentTimeText(countdown);
}

void TimedFlag::Start() const {
  Constant::StoreOfferFlag(*flag, true);
  Timers().initRewardTimer(countdown);
}

void TimedFlag::Restart() const {
  Constant::StoreOfferFlag(*flag, true);
  Timers().rewardClaimed(countdown);
}

void TimedFlag::Clear() const {
  Constant::StoreOfferFlag(*flag, false);
  Timers().rewardClaimed(countdown);
}

}  // namespace zorvas

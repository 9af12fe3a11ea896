#include "services/analytics/analytics_data.h"

#include <algorithm>

#include "model/stored.h"
#include "model/tarvo_constant.h"
#include "model/time/shared_clock.h"
#include "platform/log.h"

namespace zorvas {
namespace {

constexpr char kLevelKey[] = "lastLevelIndex";
constexpr char kAreaKey[] = "lastAreaIndex";
constexpr char kPurchasesKey[] = "TotalPurchases";
constexpr char kFirstStartKey[] = "physicalDayInMill";
constexpr char kLastSeenKey[] = "lastSeenInMill";
constexpr char kDayKey[] = "Day";

constexpr double dayInMillisec = 86'400'000;

template <class Number>
Number StoredOr(const char* key, Number value) {
  ReadStored(key, value);
  return value;
}

// Truncated toward zero, and in range whatever a damaged setting holds.
int DaysBetween(std::int64_t earlier, std::int64_t later) {
  constexpr double kMostDays = 1e9;
  return static_cast<int>(
      std::clamp((static_cast<double>(later) - earlier) / dayInMillisec, -kMostDays, kMostDays));
}

}  // namespace

void AnalyticsData::loadEventValues() {
  lastLevelIndex = StoredOr(kLevelKey, 0);
  lastAreaIndex = StoredOr(kAreaKey, 0);
  TotalPurchases = StoredOr(kPurchasesKey, 0);
  CheckPhysicalDay();
}

void AnalyticsData::CheckPhysicalDay() {
  const StoreBatch batch;
  const std::int64_t now = SharedClock::getServerCurrentMillis();
  const std::int64_t startingDayTime = StoredOr(kFirstStartKey, now);
  const std::int64_t lastSeenTime = StoredOr(kLastSeenKey, now);
  PhysicalDay = 1 + DaysBetween(startingDayTime, now);
  dayGap = std::max(0, DaysBetween(lastSeenTime, now));
  Log("PhysicalDay============{}", PhysicalDay);
  Store(kFirstStartKey, startingDayTime);
  Store(kLastSeenKey, now);

  TarvoConstant::loadData();
  if (StoredOr(kDayKey, PhysicalDay) < PhysicalDay) TarvoConstant::ResetVideoCount();
  Store(kDayKey, PhysicalDay);
}

void AnalyticsData::SaveAreaLevel() const {
  const StoreBatch batch;
  Store(kLevelKey, lastLevelIndex);
  Store(kAreaKey, lastAreaIndex);
}

void AnalyticsData::setDefault() { loadEventValues(); }

}  // namespace zorvas

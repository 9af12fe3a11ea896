#pragma once

#include "engine/singleton.h"

namespace zorvas {

// The counters that analytics events report. Its day check is also what restores the server-driven settings
// at start and refills the daily allowance of rewarded videos.
class AnalyticsData : public Singleton<AnalyticsData> {
 public:
  static AnalyticsData& getInstance() { return Instance(); }

  // Loads the counters and runs the day check.
  void loadEventValues();
  void CheckPhysicalDay();
  // Stores `lastLevelIndex` and `lastAreaIndex`.
  void SaveAreaLevel() const;
  // Starts over from what is stored, which after an account deletion is nothing.
  void setDefault();

  // Of the level last started, counted from 1; 0 before the first.
  int lastLevelIndex = 0;
  int lastAreaIndex = 0;
  // 1 for the 24 hours after the very first start, then 2, and so on.
  int PhysicalDay = 1;
  // Whole days between the previous start and this one.
  int dayGap = 0;
  int TotalPurchases = 0;
};

}  // namespace zorvas

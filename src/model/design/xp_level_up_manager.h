#pragma once

#include <vector>

#include "engine/singleton.h"

namespace zorvas {

// The XP tables, and the queue of XP levels that the map's level-up panel has yet to show. It asks for the
// panel (ModelSignals::xpPanelDue) whenever the screen allows one.
class XpLevelUpManager : public Singleton<XpLevelUpManager> {
 public:
  XpLevelUpManager();

  // Entry 0 is XP level 1: the points that pass a level, and the gifts for reaching it.
  std::vector<int> XP_POINTS;
  std::vector<int> COINS_ON_LEVELUP;
  std::vector<int> GEMS_ON_LEVELUP;

  static inline std::vector<int> XplevelList;  // oldest first
  // The open panel keeps these; it is created until the last of its flights has landed.
  static inline bool isCreated = false;
  static inline int currentXpLevel = 0;
  static inline float waitTime = 0;

  static void createXpLevelUpPopUp(int xpLevel) { XplevelList.push_back(xpLevel); }
  static bool IsCreatePopUpAllowed();
  // Gives the map a moment to appear before the first panel.
  static void SetWaitTime();
  // Forgets the queue and the open panel.
  static void Restore();

 protected:
  void OnUpdate() override;
};

}  // namespace zorvas

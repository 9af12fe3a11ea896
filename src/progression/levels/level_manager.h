#pragma once

#include <array>
#include <vector>

#include "engine/singleton.h"
#include "model/ids/kitchen_ids.h"

namespace zorvas {

class ProgressBar;
class ScrollView;
class SubLevelData;
class Text;

// One area's part of the level list.
struct SubLevels {
  Handle<Node> panel;
  Handle<ScrollView> scroll;
  std::vector<Handle<SubLevelData>> subLevel;
};

// The level list: the current area's levels, scrolled to the newest, beside the shortcuts to the upgrade
// screen, which wear a badge while an upgrade is recommended.
class LevelManager : public SceneSingleton<LevelManager> {
 public:
  struct Shortcut {
    Handle<Node> button;
    Handle<Node> badge;
  };

  void OpenlevelPanel(int areaIndex);
  void CloselevelPanel();
  // Sets the badges anew and pulses their buttons.
  void checkRecommendation();
  void StartScroll();
  void StopScroll();
  void ShowCurrentLevel();
  void ShowTitle();

  std::array<SubLevels, kAreaCount> subLevels;
  Shortcut machines;
  Shortcut food;
  Handle<Text> Tittle;
  Handle<Text> starCount;
  Handle<ProgressBar> starBar;

 private:
  void OnEnable() override;

  Routine OpenLevelPanelAnim();
  void Recommend();
  void PulseRecommended();
};

}  // namespace zorvas

#pragma once

#include <vector>

#include "progression/help/map_help_deiseigner.h"

namespace zorvas {

class MapHelpOverlay;

// Runs the map's tutorials, and is the press gate that every menu button asks before it acts. While a help
// runs only the tap it expects passes, and moves it on. A help whose control stays out of reach gives up, to
// start again at the next check.
class MapHelpGenerator : public SceneSingleton<MapHelpGenerator> {
 public:
  using enum MAP_HELP_POSTION_ID;

  // True refuses the tap: a help expects another, or a content package is downloading.
  bool IsInValidPress(MAP_HELP_POSTION_ID PosId = HELP_POS_NONE);

  // Starts the help that is due on the current screen.
  void CheckForHelp();
  // One of the level list's helps is due.
  bool IsGoingToShowHelp() const;
  void CreateHelp(MAP_HELP_ID helpId);
  void IncrementStep();
  void OkPressed();
  // The screen that an accepted tap asked for has finished opening.
  void ResetWalking() { IsWalking = false; }

  bool IsShowingHelp() const { return isShowingHelp; }
  MAP_HELP_ID HelpId() const { return helpId_; }
  int StepCount() const { return stepCount; }
  // Only while a help runs.
  const MAP_HELP_STEPS& GetStep() const { return currentHelpSteps.at(stepCount); }
  MAP_HELP_POSTION_ID GetStepID() const { return GetStep().Step_Id; }

  // The area whose button was tapped last.
  int TempAreaIndex = 0;
  Handle<MapHelpOverlay> overlay;

 private:
  void OnUpdate() override;

  bool Expects(MAP_HELP_POSTION_ID PosId) const;
  // Draws the current step; false when its control cannot be tapped.
  bool GenerateStep();
  void Complete();
  void Stop();

  MAP_HELP_ID helpId_ = MAP_HELP_ID::NONE;
  std::vector<MAP_HELP_STEPS> currentHelpSteps;
  int stepCount = 0;
  bool isShowingHelp = false;
  bool IsWalking = false;
  // Of the current step: how long it has been drawn, and how long it could not be.
  float shownSeconds_ = 0;
  float stuckSeconds_ = 0;
};

}  // namespace zorvas

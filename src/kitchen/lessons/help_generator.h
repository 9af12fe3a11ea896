#pragma once

#include "engine/singleton.h"
#include "kitchen/lessons/help_deiseigner.h"
#include "kitchen/lessons/help_overlay.h"

namespace zorvas {

class Customer;

// Runs a kitchen's lessons, one at a time, and answers the gates that everything tappable asks before it
// acts. While a lesson runs only the ringed thing can be tapped, so a lesson that cannot go on ends itself.
class HelpGenerator : public SceneSingleton<HelpGenerator> {
 public:
  explicit HelpGenerator(HelpDeiseigner designer) : designer_(std::move(designer)) {}

  // NONE while no lesson runs, also in a scene without lessons.
  static HELP_ID RunningHelp();
  // The kitchen tells of an event: an order (HELP_POS_NONE), a ready dish, a served dish or a paid bill. It
  // ends the current step if that waits for it.
  static void Report(HELP_POSTION_ID event);

  // Starts the lesson due at this level, if any.
  void CheckForReciepeHelp();
  // Ignored while a lesson runs or the tutorials are off.
  void CreateHelp(HELP_ID id);
  void IncrementStep();
  // Only while a lesson runs.
  const HELP_STEPS& GetStep() const { return help_->HelpSteps.at(stepCount); }

  // The gates: true refuses the tap. One that passes on a station or the book ends the step.
  bool IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId);
  bool IsInValidCustomerPress() const;
  bool IsInRecipeBookPress();

  // What the ring and the hand ask the player to tap now, or null.
  Node* AskedTap() const { return overlay->Cue().tap ? overlay->Cue().target.Get() : nullptr; }

  Handle<HelpOverlay> overlay;

  bool isShowingHelp = false;
  HELP_ID helpId = HELP_ID::NONE;  // running, or last started
  int stepCount = 0;               // steps done

 protected:
  void OnUpdate() override;

 private:
  void BeginStep(int index);
  void EndHelp();
  void FollowGuest();
  bool CanGoOn() const;
  HelpCue CueOfStep() const;
  void CountTime(const HelpCue& cue);

  HelpDeiseigner designer_;
  const HELP_DATA* help_ = nullptr;
  // The customer who ordered the lesson's dish.
  Handle<Customer> guest_;
  bool guestCame_ = false;
  // How long the current step has been shown, and how long it has had nothing to point at.
  float shownSeconds_ = 0;
  float stalledSeconds_ = 0;
};

}  // namespace zorvas

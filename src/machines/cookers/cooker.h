#pragma once

#include <vector>

#include "kitchen/lessons/help_ids.h"
#include "machines/bars/circular_progress_bar.h"
#include "machines/machine.h"
#include "model/ids/sound_id.h"

namespace zorvas {

// A run of lessons that teach a machine, and how much faster it cooks during them.
struct LessonPace {
  HELP_ID first;
  HELP_ID last;
  float speed;
};

// The values that every kind of cooker has its own of.
struct CookerStyle {
  SoundId sound;  // one loop for the whole kitchen; whatever still cooks restarts it
  std::vector<LessonPace> lessons = {};
  bool instantCook = false;  // obeys that power-up
};

// A machine with a timer. It holds what burners, grills, pots and juicers share: times scaled by the upgrade,
// the countdown, the sound and the signal that a dish is ready.
class Cooker : public Machine {
 public:
  // One for the machine or one for each grill; none where the picture shows the progress.
  std::vector<Handle<CircularProgressBar>> progressBars;

  void Init(bool isLocked, int upgradeLevel) override;

  float CurrentCookingTime() const { return currentCookingTime_; }
  float CurrentMaxCookingTime() const { return currentMaxCookingTime_; }

 protected:
  explicit Cooker(CookerStyle style) : style_(std::move(style)) {}

  // Timers stand still at every other screen state.
  static bool InPlay();
  // Begins a fresh dish with full timers.
  void InitReciepeData(RECEIPE_ID recipe);
  // Takes one step's worth off the time. False, changing nothing, once it has run out.
  bool CountDown(float& timeLeft);

  // The running lesson's row, if it is one of this machine's.
  const LessonPace* OwnLesson() const;
  void AdvanceLesson() const;

  void ShowRing(CircularProgressBar::Type barType, float timeLeft, float fullTime, int ring = 0);
  void HideRing(int ring = 0);
  void PlayCookingSound() const;
  virtual void StopCookingSound() const;
  // Triggers "DishReady" and rings the bell.
  void AnnounceDish();
  void PunchReady();

  float currentCookingTime_ = 0;
  float currentMaxCookingTime_ = 0;
  float currentBurningTime_ = 0;
  float currentMaxBurningTime_ = 0;

 private:
  CookerStyle style_;
};

}  // namespace zorvas

/*
 * Switches a component's hooks on and off: each IfDue method compares what has been done with what
 * the flags and the node now ask for, so a repeated call does nothing.
 */
#include "engine/component.h"

#include "engine/scheduler.h"
#include "engine/world.h"

namespace zorvas {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  DisableIfDue();
  EnableIfDue();
}

void Component::Invoke(float seconds, std::function<void()> call) {
  World::Current().GetScheduler().Delay(*this, seconds, std::move(call));
}

bool Component::ShouldRun() const { return created_ && enabled_ && node_->Active(); }

void Component::CreateIfDue() {
  if (created_ || !node_->Active()) return;
  created_ = true;
  OnCreate();
}

void Component::EnableIfDue() {
  if (running_ || !ShouldRun()) return;
  // Set before the hook, so that SetEnabled(false) from within OnEnable finds something to
  // disable.
  running_ = true;
  if (!started_) World::Current().starting_.push_back(this);
  OnEnable();
}

void Component::DisableIfDue() {
  if (!running_ || ShouldRun()) return;
  running_ = false;
  OnDisable();
}

}  // namespace zorvas

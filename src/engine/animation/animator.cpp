/*
 * Plays the clips of a rig. Parameters decide which conditions hold, triggers start clips whose
 * condition holds, and a clip's events and its end call the hooks registered for them. Advance
 * moves the clock at each call but does the rest only once nextDue_ is reached; changing a
 * parameter or setting a trigger puts nextDue_ to 0, so the next Advance looks at everything
 * again. Hooks are gathered in dueHooks_ while clips run and are called at the end.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <limits>

#include "engine/animation/rig.h"
#include "engine/content/content.h"
#include "engine/world.h"

namespace zorvas {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// The clock is a sum of small steps and may fall just short: an event at 0.5 still fires when the
// clock has reached 0.49999.
constexpr double kSlack = 1e-4;

}  // namespace

Animator::Animator(const std::string& rig)
    : rig_(Content::Current().GetRig(rig)), playbacks_(rig_->clips.size()) {
  for (const Rig::Parameter& parameter : rig_->parameters) values_.push_back(parameter.initial);
}

void Animator::SetInteger(std::string_view parameter, int value) {
  const int index = rig_->FindParameter(parameter);
  // An unknown parameter is ignored, and setting the value it already has does not wake the
  // animator.
  if (index >= 0 && std::exchange(values_[index], value) != value) nextDue_ = 0;
}

int Animator::GetInteger(std::string_view parameter) const {
  const int index = rig_->FindParameter(parameter);
  return index < 0 ? 0 : values_[index];
}

void Animator::SetTrigger(std::string_view trigger) {
  // A trigger set twice before the next due Advance fires once.
  if (std::ranges::find(triggers_, trigger) == triggers_.end()) triggers_.emplace_back(trigger);
  nextDue_ = 0;
}

float Animator::ClipLength(std::string_view clip) const {
  const int index = rig_->FindClip(clip);
  if (index < 0) throw ContentError("rig \"" + rig_->name + "\" has no clip \"" + std::string(clip) + '"');
  return rig_->clips[index].length;
}

bool Animator::IsPlaying(std::string_view clip) const {
  const int index = rig_->FindClip(clip);
  return index >= 0 && playbacks_[index].playing;
}

void Animator::OnEvent(std::string event, std::function<void()> hook) {
  eventHooks_.push_back({std::move(event), std::move(hook)});
}

void Animator::OnExit(std::string clip, std::function<void()> hook) {
  exitHooks_.push_back({std::move(clip), std::move(hook)});
}

bool Animator::HasPart(std::string_view part) const { return rig_->FindPart(part) >= 0; }

Node& Animator::AddSocket(std::string_view part) {
  const int index = rig_->FindPart(part);
  if (index < 0) throw ContentError("rig \"" + rig_->name + "\" has no part \"" + std::string(part) + '"');
  Node& socket = GetNode().AddChild(std::string(part));
  socket.RideOn(*this, index);
  return socket;
}

void Animator::OnCreate() { World::Current().animators_.push_back(this); }

// Conditional clips take their first pose at once, so that nothing is drawn at rest for a frame before it
// fades in.
void Animator::OnEnable() {
  FollowParameters();
  nextDue_ = 0;
}

// Clearing conditionHeld as well makes OnEnable see every holding condition as new, so those clips
// start afresh. No exit hooks are queued, since Leave is not involved.
void Animator::OnDisable() { std::ranges::fill(playbacks_, Playback{}); }

void Animator::Advance() {
  clock_ += realTime ? Time::kStep : Time::Delta();
  if (clock_ + kSlack < nextDue_) return;

  // Conditions come first because PlayTriggered relies on conditionHeld; clips run last, so one
  // entered in this step can fire an event at time 0 at once.
  FollowParameters();
  PlayTriggered();
  for (int clip = 0; clip < std::ssize(playbacks_); ++clip) RunClip(clip);
  // Worked out before the hooks run: a hook that sets a parameter puts nextDue_ back to 0, and a
  // later assignment would lose that.
  nextDue_ = NextDue();
  // Hooks come last: they may set parameters or hide the node.
  for (const auto& hook : std::exchange(dueHooks_, {})) hook();
}

void Animator::FollowParameters() {
  for (int clip = 0; clip < std::ssize(playbacks_); ++clip) {
    const bool holds = rig_->clips[clip].when.Holds(values_);
    const bool held = std::exchange(playbacks_[clip].conditionHeld, holds);
    if (!holds) Leave(clip);
    // A condition starts its clip only on turning true, not at each look while it stays true. A
    // clip with a trigger merely becomes ready for it.
    if (holds && !held && rig_->clips[clip].trigger.empty()) Enter(clip);
  }
}

void Animator::PlayTriggered() {
  // The list is emptied whether or not a clip answers, so a trigger that comes while the condition
  // fails is lost, not kept for later.
  for (const std::string& trigger : std::exchange(triggers_, {})) {
    for (int clip = 0; clip < std::ssize(playbacks_); ++clip) {
      if (rig_->clips[clip].trigger == trigger && playbacks_[clip].conditionHeld) Enter(clip);
    }
  }
}

void Animator::RunClip(int index) {
  const Rig::Clip& clip = rig_->clips[index];
  Playback& playback = playbacks_[index];
  if (!playback.playing) return;

  const double time = clock_ + kSlack - playback.startedAt;
  // Catches up on as many events as the time has passed. In a loop of length 2, an event at 0.5 on
  // lap 3 is reached 3 * 2 + 0.5 = 6.5 seconds after the start.
  while (playback.nextEvent < clip.events.size() &&
         time >= playback.lap * double{clip.length} + clip.events[playback.nextEvent].time) {
    Queue(eventHooks_, clip.events[playback.nextEvent].name);
    if (++playback.nextEvent == clip.events.size() && clip.loop) {
      playback.nextEvent = 0;
      ++playback.lap;
    }
  }
  // A clip with hold set stays playing past its end, until its condition fails or another clip
  // takes its layer.
  if (time >= clip.length && !clip.loop && !clip.hold) {
    Leave(index);
    ResumeLayer(clip.layer);
  }
}

// Clips that share a named layer displace one another; an empty layer name shares with none.
// Entering a clip that already plays restarts it without its exit hooks. Callers must have checked
// the condition, which is recorded here as held.
void Animator::Enter(int clip) {
  const std::string& layer = rig_->clips[clip].layer;
  for (int other = 0; other < std::ssize(playbacks_); ++other) {
    if (other != clip && !layer.empty() && rig_->clips[other].layer == layer) Leave(other);
  }
  playbacks_[clip] = {.startedAt = clock_, .playing = true, .conditionHeld = true};
}

void Animator::Leave(int clip) {
  // The exchange lets the exit hooks be queued once per playing, however often Leave is called.
  if (std::exchange(playbacks_[clip].playing, false)) Queue(exitHooks_, rig_->clips[clip].name);
}

// A loop that a one-off clip displaced comes back when that one is over.
void Animator::ResumeLayer(const std::string& layer) {
  for (int index = 0; !layer.empty() && index < std::ssize(playbacks_); ++index) {
    const Rig::Clip& clip = rig_->clips[index];
    // Where several loops of the layer qualify, each Enter displaces the one before, and the last
    // in the rig's order remains.
    if (clip.layer == layer && clip.loop && clip.trigger.empty() && playbacks_[index].conditionHeld)
      Enter(index);
  }
}

void Animator::Queue(const std::vector<Hook>& hooks, const std::string& name) {
  for (const Hook& hook : hooks) {
    if (hook.name == name) dueHooks_.push_back(hook.call);
  }
}

// Poses are worked out when drawn, so between events and clip ends a step has nothing to do.
double Animator::NextDue() const {
  double due = kNever;
  for (std::size_t index = 0; index < playbacks_.size(); ++index) {
    const Rig::Clip& clip = rig_->clips[index];
    const Playback& playback = playbacks_[index];
    if (!playback.playing) continue;
    // For a clip started at 10 with length 2, on lap 1 with an event at 0.5, this gives 12.5.
    if (playback.nextEvent < clip.events.size()) {
      due = std::min(due, playback.startedAt + playback.lap * double{clip.length} +
                              clip.events[playback.nextEvent].time);
    } else if (!clip.loop && !clip.hold) {
      due = std::min(due, playback.startedAt + clip.length);
    }
  }
  // Held clips and loops without events add no time, so with nothing else playing the answer is
  // infinity and the animator rests until a setter wakes it.
  return due;
}

}  // namespace zorvas

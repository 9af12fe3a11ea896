/*
 * Works out where a rig's parts stand at the current clock and hands their pictures and particles
 * to a painter. LocalPose lays the tracks of playing clips over a part's resting values. PoseOf
 * chains that through the parents for one part, while drawing walks the flat part list and passes
 * transform and tint down. All of it is const and reads the parameter values, playbacks and clock
 * without changing them.
 */
#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/rig.h"
#include "engine/drawing/painter.h"

namespace zorvas {

Carrier::Pose Animator::LocalPose(int index) const {
  using Property = Rig::Track::Property;

  const Rig::Part& part = rig_->parts[index];
  Vec2 position = part.at;
  Vec2 scale = part.scale;
  float rotation = part.rotation;
  Color tint = part.tint;
  // Offsets and angles add up while scales and alpha multiply, so several playing clips combine on
  // one part and a stopped clip leaves no trace.
  for (const int trackIndex : part.tracks) {
    const Rig::Track& track = rig_->tracks[trackIndex];
    if (!playbacks_[track.clip].playing) continue;
    const Rig::Clip& clip = rig_->clips[track.clip];
    // A following clip takes its parameter's value as the time. Looping wraps either kind: 2.5 in
    // a clip of length 2 samples 0.5.
    const double time = clip.follows >= 0 ? values_[clip.follows] : clock_ - playbacks_[track.clip].startedAt;
    const float value = track.ValueAt(static_cast<float>(clip.loop ? std::fmod(time, clip.length) : time));
    switch (track.property) {
      case Property::kX: position.x += value; break;
      case Property::kY: position.y += value; break;
      case Property::kRotation: rotation += value; break;
      case Property::kScale: scale = scale * value; break;
      case Property::kScaleX: scale.x *= value; break;
      case Property::kScaleY: scale.y *= value; break;
      case Property::kAlpha: tint.a *= value; break;
    }
  }
  return {Affine::Of(position, rotation, scale), tint};
}

Carrier::Pose Animator::PoseOf(int index) const {
  const Rig::Part& part = rig_->parts[index];
  const Pose outer = part.parent < 0 ? Pose{} : PoseOf(part.parent);
  const Pose local = LocalPose(index);
  return {outer.transform * local.transform, outer.tint * local.tint,
          outer.shown && part.when.Holds(values_)};
}

Rect Animator::RestBounds() const {
  std::optional<Rect> bounds;
  std::vector<Affine> transforms(rig_->parts.size());
  for (int index = 0; index < std::ssize(rig_->parts);) {
    const Rig::Part& part = rig_->parts[index];
    // The jump to `end` skips the whole subtree, so a hidden part's unset transform is not read by
    // the parts below it.
    if (!part.when.Holds(values_)) {
      index = part.end;
      continue;
    }
    const Affine outer = part.parent < 0 ? Affine{} : transforms[part.parent];
    transforms[index] = outer * Affine::Of(part.at, part.rotation, part.scale);
    if (const SpriteData* picture = part.Picture(values_)) {
      const Rect box = transforms[index].Bounds(picture->box);
      bounds = bounds.value_or(box).Union(box);
    }
    ++index;
  }
  return bounds.value_or(Rect{});
}

void Animator::Draw(Painter& painter, const Affine& toScreen, Color tint) const {
  DrawParts(0, static_cast<int>(rig_->parts.size()), painter, toScreen, tint);
}

void Animator::DrawParts(int first, int end, Painter& painter, const Affine& toScreen, Color tint) const {
  // Moves from sibling to sibling; the recursive call draws what lies below. A failed condition or
  // an alpha of 0 therefore drops the subtree too.
  for (int index = first; index < end; index = rig_->parts[index].end) {
    const Rig::Part& part = rig_->parts[index];
    if (!part.when.Holds(values_)) continue;
    const Pose pose = LocalPose(index);
    const Affine partToScreen = toScreen * pose.transform;
    const Color color = tint * pose.tint;
    if (color.a <= 0) continue;

    if (const SpriteData* picture = part.Picture(values_)) painter.DrawSprite(*picture, partToScreen, color);
    if (part.emitter >= 0) {
      const Emitter& emitter = rig_->emitters[part.emitter];
      // A playback's default start of -1e9 makes the burst look long over, so nothing shows before
      // its clip first runs.
      const double start = emitter.burstClip < 0 ? 0 : playbacks_[emitter.burstClip].startedAt;
      DrawParticles(emitter, clock_ - start, static_cast<unsigned>(index), painter, partToScreen, color);
    }
    DrawParts(index + 1, part.end, painter, partToScreen, color);
  }
}

}  // namespace zorvas

/*
 * Animates a node's scale, position, opacity, punch and squash over time. The free functions pack
 * their arguments into a Tween for the current world's list. Start notes the value to begin from;
 * each Advance then adds time, writes the new value into the node and drops what has finished.
 * Tweens of different kinds run side by side on one node, because each kind writes a field of its
 * own.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/world.h"

namespace zorvas {
namespace {

using Kind = Tweens::Kind;

constexpr float kSquashSeconds = 0.08f;

Tweens& Current() { return World::Current().GetTweens(); }

// The small allowance absorbs the rounding error of many summed steps, which could otherwise keep
// a tween for one step too many. A length of 0 counts as finished at once.
bool Finished(const Tweens::Tween& tween) { return tween.elapsed + 1e-4f >= tween.seconds; }

}  // namespace

void ScaleTo(Node& node, Vec2 scale, float seconds, TweenStyle style) {
  Current().Start({node, Kind::kScale, scale, seconds, style});
}

void ScaleTo(Node& node, float scale, float seconds, TweenStyle style) {
  ScaleTo(node, Vec2{scale, scale}, seconds, style);
}

void MoveTo(Node& node, Vec2 position, float seconds, TweenStyle style) {
  Current().Start({node, Kind::kMove, position, seconds, style});
}

void FadeTo(Node& node, float alpha, float seconds, TweenStyle style) {
  Current().Start({node, Kind::kFade, {alpha, 0}, seconds, style});
}

void PunchScale(Node& node, Vec2 amount, float seconds, int vibrato, float elasticity) {
  // A swing is half a sine wave, and a whole number of them ends at rest. With vibrato 10, 0.3
  // seconds give 3 swings; 0.1 seconds would give 1, which is raised to 2.
  const float swings = std::max(2.f, std::round(static_cast<float>(vibrato) * seconds));
  Current().Start({node, Kind::kPunch, amount, seconds, {}, swings, elasticity});
}

bool IsPunching(const Node& node) { return Current().Runs(node, Kind::kPunch); }

void Squash(Node& node, float factor) {
  Current().Start({node, Kind::kSquash, {factor, 0}, kSquashSeconds, {.realTime = true}});
}

void StopTweens(Node& node) { Current().Stop(node); }

void Tweens::Start(Tween tween) {
  if (tween.kind != Kind::kPunch) {
    std::erase_if(running_,
                  [&](const Tween& other) { return other.node == tween.node && other.kind == tween.kind; });
  }
  // Read at the start, so a tween that replaces another goes on from where that one had got to,
  // without a jump.
  tween.from = Read(*tween.node, tween.kind);
  if (Finished(tween)) {
    Apply(tween);
  } else {
    running_.push_back(std::move(tween));
  }
}

// Scale, position and alpha stay where they had got to, while punch and squash return to rest at
// once.
void Tweens::Stop(Node& node) {
  std::erase_if(running_, [&](const Tween& tween) { return tween.node.Get() == &node; });
  node.punch_ = {};
  node.squash_ = 1;
}

bool Tweens::Runs(const Node& node, Kind kind) const {
  return std::ranges::any_of(
      running_, [&](const Tween& tween) { return tween.node.Get() == &node && tween.kind == kind; });
}

void Tweens::Advance() {
  // Must come first, as both loops below dereference the node.
  std::erase_if(running_, [](const Tween& tween) { return !tween.node; });
  // Punches are summed afresh each step, so nothing is left of them when the last one ends.
  for (const Tween& tween : running_) {
    // Needs a loop of its own: clearing next to Apply would wipe out what an earlier punch on the
    // same node had just added.
    if (tween.kind == Kind::kPunch) tween.node->punch_ = {};
  }
  for (Tween& tween : running_) {
    tween.elapsed += tween.style.realTime ? Time::kStep : Time::Delta();
    Apply(tween);
  }
  std::erase_if(running_, Finished);
}

Vec2 Tweens::Read(const Node& node, Kind kind) {
  switch (kind) {
    case Kind::kScale: return node.scale_;
    case Kind::kMove: return node.position_;
    case Kind::kFade: return {node.tint_.a, 0};
    case Kind::kSquash: return {node.squash_, 0};
    case Kind::kPunch: break;
  }
  return {};
}

void Tweens::Apply(const Tween& tween) {
  Node& node = *tween.node;
  const float share = Finished(tween) ? 1 : tween.elapsed / tween.seconds;
  // A finished tween takes the target itself, not a Lerp that may be a rounding error off. The
  // same test keeps a length of 0 out of the division above.
  const Vec2 value = Finished(tween) ? tween.to : Lerp(tween.from, tween.to, Eased(tween.style.ease, share));
  switch (tween.kind) {
    case Kind::kScale: node.scale_ = value; break;
    case Kind::kMove: node.position_ = value; break;
    case Kind::kFade: node.tint_.a = value.x; break;
    case Kind::kSquash: node.squash_ = value.x; break;
    case Kind::kPunch: {
      // The swing dies away as the share grows. With 3 swings at share 0.5, the sine of 270
      // degrees is -1, times 0.5 gives -0.5; an elasticity of 0.4 leaves -0.2 of the amount.
      const float swing = std::sin(Radians(180) * tween.swings * share) * (1 - share);
      node.punch_ += tween.to * (swing < 0 ? swing * tween.elasticity : swing);
    }
  }
}

}  // namespace zorvas

#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/handle.h"
#include "platform/geometry.h"

namespace zorvas {

class Node;

struct TweenStyle {
  Ease ease = Ease::kOut;
  bool realTime = false;  // goes on while the time scale is 0
};

// Each goes from the node's present value and ends exactly on the target. It replaces a running tween of the
// same kind on that node, and ends with the node.
void ScaleTo(Node& node, Vec2 scale, float seconds, TweenStyle style = {});
void ScaleTo(Node& node, float scale, float seconds, TweenStyle style = {});
void MoveTo(Node& node, Vec2 position, float seconds, TweenStyle style = {});
void FadeTo(Node& node, float alpha, float seconds, TweenStyle style = {});

// Wobbles the scale by `amount` and returns exactly to rest, also when punches overlap. `vibrato` is swings a
// second; `elasticity`, 0 to 1, is how far it swings to the other side.
void PunchScale(Node& node, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
bool IsPunching(const Node& node);

// A pressed button's give. It is kept apart from the scale, so that it never disturbs other tweens.
void Squash(Node& node, float factor);

void StopTweens(Node& node);

// The running tweens of a world.
class Tweens {
 public:
  enum class Kind { kScale, kMove, kFade, kSquash, kPunch };

  struct Tween {
    Handle<Node> node;
    Kind kind;
    Vec2 to;
    float seconds;
    TweenStyle style;
    float swings = 0;
    float elasticity = 0;
    Vec2 from;
    float elapsed = 0;
  };

  void Start(Tween tween);
  void Stop(Node& node);
  bool Runs(const Node& node, Kind kind) const;
  void Advance();

 private:
  static Vec2 Read(const Node& node, Kind kind);
  static void Apply(const Tween& tween);

  std::vector<Tween> running_;
};

}  // namespace zorvas

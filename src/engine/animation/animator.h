#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drawing/graphic.h"
#include "engine/node.h"

namespace zorvas {

struct Rig;

// Shows a rig and plays its clips. Code only sets integer parameters and triggers; the rig decides what they
// look like, and one that does not declare a name ignores it. Hiding the node keeps the parameters and
// rewinds the clips.
class Animator : public Graphic, public Carrier {
 public:
  // Throws a ContentError when the rig is missing or faulty.
  explicit Animator(const std::string& rig);

  void SetInteger(std::string_view parameter, int value);
  template <class Enum>
  requires std::is_enum_v<Enum>
  void SetInteger(std::string_view parameter, Enum value) { SetInteger(parameter, static_cast<int>(value)); }
  // 0 for a parameter that the rig does not declare.
  int GetInteger(std::string_view parameter) const;
  void SetTrigger(std::string_view trigger);

  // Throws a ContentError for an unknown clip.
  float ClipLength(std::string_view clip) const;
  bool IsPlaying(std::string_view clip) const;
  void OnEvent(std::string event, std::function<void()> hook);
  // Called once each time the clip is left: it ran out, its condition ended, or its layer moved on.
  void OnExit(std::string clip, std::function<void()> hook);

  bool HasPart(std::string_view part) const;
  // A new child node that moves, fades and hides with the part, drawn over the rig. Throws for an unknown
  // part.
  Node& AddSocket(std::string_view part);
  // Around the pictures that the parameters select, at rest, in the node's coordinates.
  Rect RestBounds() const;

  void Draw(Painter& painter, const Affine& toScreen, Color tint) const override;
  Pose PoseOf(int part) const override;

  // Clips go on while the time scale is 0.
  bool realTime = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class World;

  struct Playback {
    double startedAt = -1e9;
    std::size_t nextEvent = 0;
    int lap = 0;
    bool playing = false;
    bool conditionHeld = false;
  };
  struct Hook {
    std::string name;
    std::function<void()> call;
  };

  void Advance();
  void FollowParameters();
  void PlayTriggered();
  void RunClip(int clip);
  void Enter(int clip);
  void Leave(int clip);
  void ResumeLayer(const std::string& layer);
  void Queue(const std::vector<Hook>& hooks, const std::string& name);
  double NextDue() const;
  Pose LocalPose(int part) const;
  void DrawParts(int first, int end, Painter& painter, const Affine& toScreen, Color tint) const;

  std::shared_ptr<const Rig> rig_;
  std::vector<int> values_;
  std::vector<Playback> playbacks_;
  std::vector<std::string> triggers_;
  std::vector<Hook> eventHooks_;
  std::vector<Hook> exitHooks_;
  std::vector<std::function<void()>> dueHooks_;
  double clock_ = 0;
  double nextDue_ = 0;
};

}  // namespace zorvas

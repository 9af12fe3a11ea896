#pragma once

#include <functional>

#include "engine/handle.h"
#include "engine/routine.h"

namespace zorvas {

class Node;

// A piece of behaviour on a node. The engine calls its hooks in this order:
//
//   OnCreate (once, when its node is first active), OnEnable, OnStart (once, before the first update),
//   OnUpdate (each step), OnDisable, OnDestroy; OnApplicationQuit when the game ends.
//
// A new component sleeps until its builder is done (see Node::Wake), so fields can be filled after Node::Add.
// GetNode() is not yet usable in a constructor.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }

  // A disabled component gets no updates and is not drawn; its routines go on.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // Enabled, awake and on an active node.
  bool Running() const { return running_; }

  // Calls after that much game time, even if the node is inactive by then, but not once it is destroyed.
  void Invoke(float seconds, std::function<void()> call);
  void CancelInvokes() { ++invokeEpoch_; }
  void StopAllRoutines() { ++routineEpoch_; }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // Do not call this from an override: it takes the component off the update list.
  virtual void OnUpdate() { updates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Scheduler;
  friend class World;

  bool ShouldRun() const;
  void CreateIfDue();
  void EnableIfDue();
  void DisableIfDue();

  Node* node_ = nullptr;
  unsigned routineEpoch_ = 0;
  unsigned invokeEpoch_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool updates_ = true;
};

}  // namespace zorvas

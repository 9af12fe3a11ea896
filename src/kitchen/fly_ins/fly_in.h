#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "kitchen/fly_ins/effect_listner.h"

namespace zorvas {

// Flies icons along an arc from where something was earned to the counter that shows it, and acts when each
// lands. Nothing cancels a flight: those under way when the scene closes or the game quits land at once.
class FlyIn : public Component {
 public:
  // More than one flight of that kind is under way.
  bool hasOtherEffects(EFFECT_TYPE type) const;

  // Makes the icon of one flight under the given node.
  std::function<Node&(Node& parent, EFFECT_TYPE type, const std::string& label)> HudEffectObj;
  float arcHeight = -110;  // off the straight line, half way
  float speed = 4;         // seconds in which the pull towards the counter grows from nothing to all
  float destroyDis = 10;   // this close is landed

 protected:
  struct EffectDetails {
    EFFECT_TYPE type;
    int money = 0;
    IEffectListner* listener = nullptr;
    DIR_TYPE direction = DIR_TYPE::Y_DIR;
  };

  // Both ends are fixed now, wherever the nodes go later.
  void Launch(const Node& source, const Node& target, const std::string& amount, EffectDetails details);
  // Runs before the listener is told.
  virtual void OnArrival(const EffectDetails&) {}

  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct Flight {
    EffectDetails details;
    Handle<Object> listenerLife;
    Handle<Node> icon;
    Vec2 startPos;
    Vec2 destination;
    float elapsedTime = 0;
    float share = 0;  // of the way
  };

  // True once it has arrived.
  bool Step(Flight& flight) const;
  void LandAt(std::size_t index);

  std::vector<Flight> effectList_;
};

}  // namespace zorvas

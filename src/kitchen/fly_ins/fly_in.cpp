#include "kitchen/fly_ins/fly_in.h"

#include <algorithm>

#include "engine/world.h"

namespace zorvas {

bool FlyIn::hasOtherEffects(EFFECT_TYPE type) const {
  return std::ranges::count(effectList_, type, [](const Flight& flight) { return flight.details.type; }) > 1;
}

void FlyIn::OnCreate() {
  World::Current().sceneClosing.Connect(*this, [this] {
    while (!effectList_.empty()) LandAt(0);
  });
}

void FlyIn::Launch(const Node& source, const Node& target, const std::string& amount, EffectDetails details) {
  const Vec2 start = GetNode().PositionOf(source);
  Node& icon = HudEffectObj(GetNode(), details.type, "+" + amount).SetPosition(start);
  effectList_.push_back(
      {details, dynamic_cast<Object*>(details.listener), icon, start, GetNode().PositionOf(target)});
}

void FlyIn::OnUpdate() {
  if (Time::Delta() == 0) return;
  // By index, since a listener may launch another flight.
  for (std::size_t i = 0; i < effectList_.size();) {
    if (Step(effectList_[i])) {
      LandAt(i);
    } else {
      ++i;
    }
  }
}

bool FlyIn::Step(Flight& flight) const {
  // Easing the share of the way, not a coordinate, also serves ends that lie on one axis.
  flight.share += (1 - flight.share) * std::min(flight.elapsedTime / speed, 1.f);
  flight.elapsedTime += Time::Delta();

  const float bend = 4 * arcHeight * flight.share * (1 - flight.share);
  const Vec2 position = Lerp(flight.startPos, flight.destination, flight.share) +
                        (flight.details.direction == DIR_TYPE::Y_DIR ? Vec2{0, bend} : Vec2{bend, 0});
  flight.icon->SetPosition(position);
  return flight.share >= 1 || Distance(position, flight.destination) <= destroyDis;
}

void FlyIn::LandAt(std::size_t index) {
  const Flight flight = effectList_[index];
  OnArrival(flight.details);
  // Still listed while the listener runs, so that hasOtherEffects means "besides this one".
  if (flight.listenerLife) flight.details.listener->EffectOver(flight.details.type);
  effectList_.erase(effectList_.begin() + index);
  flight.icon->Destroy();
}

}  // namespace zorvas

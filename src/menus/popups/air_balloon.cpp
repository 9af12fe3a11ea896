/*
 * Moves the balloon sideways by one step per update and turns it at the edges.
 */
#include "menus/popups/air_balloon.h"

#include <algorithm>
#include <cmath>

#include "engine/game_time.h"

namespace zorvas {

void AirBalloon::OnUpdate() {
  const Vec2 area = GetNode().Size();
  Vec2 at = Balloon->Position();
  at.x += reverse ? -HorizontalSpeed : HorizontalSpeed;
  // In a node 500 wide it turns at x 394, as 394 + 106 = 500.
  reverse = reverse ? at.x > 0 : at.x + ballonWidth >= area.x;
  at.y = std::clamp<float>(at.y + Amplitude * std::sin(Time::RealNow() * VerticalSpeed), 0, area.y);
  Balloon->SetPosition(at);
}

}  // namespace zorvas

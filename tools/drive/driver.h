#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/game.h"

namespace zorvas {

class Painter;

namespace drive {

// The real game without a window, stepped as fast as it goes and touched only as a player could. Whatever
// cannot be done throws std::runtime_error.
class Driver {
 public:
  explicit Driver(const Options& options);
  ~Driver();

  Game& GetGame() { return game_; }
  World& GetWorld() { return game_.GetWorld(); }

  void Step();
  void Wait(float seconds);
  // False if it did not come true within that time.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);

  // Each takes one step, or as many as the movement needs. Points are screen pixels.
  void Tap(Vec2 point);
  void Tap(const std::string& name);
  bool TryTap(const std::string& name);
  void Drag(Vec2 from, Vec2 to);
  void Type(const std::string& text);
  void Back();

  // Draws a frame; the first call opens the offscreen window.
  platform::Renderer& Paint();

 private:
  platform::WindowOptions windowOptions_;
  platform::Host host_;
  Game game_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace drive
}  // namespace zorvas

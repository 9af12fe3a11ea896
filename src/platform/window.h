#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zorvas::platform {

class Renderer;

// Something the player did. Positions are drawable pixels from the top left.
struct InputEvent {
  enum class Kind {
    kPress,  // left mouse button or first finger
    kMove,   // only while pressed
    kRelease,
    kWheel,  // `wheel` notches at `position`; positive is away from the player
    kBack,   // Escape or the device's back key
    kText,   // `text` was typed
    kErase,  // backspace
    kQuit,   // the window was closed, or SIGINT, SIGTERM or SIGHUP arrived
  };

  Kind kind = Kind::kPress;
  Vec2 position;
  float wheel = 0;
  std::string text;
};

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool offscreen = false;   // draws with no display, for screenshots
  bool fitDesktop = false;  // shrinks, keeping its shape, to what the desktop has room for
};

// Whether the video drivers that a window would use have a display to show it on.
bool HasDisplay();

// An error box with `line` and one button, when there is a display to show it on; it waits for the button.
// Without a display, or with a video driver that draws off screen, it does nothing.
void ShowRefusal(const std::string& title, const std::string& line);

// The game's resizable window and the input that arrives through it.
class Window {
 public:
  // Throws std::runtime_error with one clear line when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();

  std::vector<InputEvent> PollEvents();

  // In drawable pixels.
  Vec2 Size() const;
  bool Minimised() const;

  void SetIcon(std::string_view imageFile);
  // Brings up the on-screen keyboard where there is one.
  void SetTextInput(bool enabled);

  Renderer& GetRenderer();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zorvas::platform

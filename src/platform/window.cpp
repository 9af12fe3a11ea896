/*
 * Opens an SDL window with its renderer and turns SDL's events into InputEvent values. The
 * constructor sets hints, then starts video, then creates the window and the renderer, since each
 * step relies on the one before. PollEvents drains SDL's queue through State::Translate, which
 * remembers whether the button is down, and adds a quit when a signal handler has set the shared
 * flag.
 */
#include "platform/window.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/renderer.h"
#include "platform/sdl.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver does not free all it allocates. While it stays loaded, the leak checker can tell that
// memory from ours.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL_mesa.so\n"; }
#endif

namespace zorvas::platform {
namespace {

using Kind = InputEvent::Kind;

constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 270;

// The handler does nothing but set this flag, as little else is allowed inside a signal handler.
// PollEvents reads and clears it, so several signals between two polls make one quit.
volatile std::sig_atomic_t quitSignalled = 0;

// Only while a window polls for them; after it, a signal must end the process again.
void CatchQuitSignals(bool caught) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP})
    std::signal(signal, caught ? [](int) { quitSignalled = 1; } : SIG_DFL);
}

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself SDL falls back to drawing off screen, and the game would run where nobody sees it.
void ChooseVideoDriver(bool offscreen) {
  if (offscreen) {
    // The override priority puts these hints above the environment. That is why an SDL_VIDEODRIVER
    // chosen by the user is tested for below, and why it does not matter when drawing off screen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!IsSet("SDL_VIDEODRIVER")) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_OVERRIDE);
  }
}

// Call it straight after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

}  // namespace

bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // Comparing only the start also accepts lists such as "x11,wayland". With "offscreen" the answer
  // is false even if DISPLAY is set.
  const bool onScreen = !driver || !*driver || std::string_view(driver).starts_with("x11") ||
                        std::string_view(driver).starts_with("wayland");
  return onScreen && (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"));
}

void ShowRefusal(const std::string& title, const std::string& line) {
  if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
}

// Members are destroyed from the last to the first: the Renderer goes before the SDL_Renderer it
// was given, that one before its window, and the video subsystem last. Keep this order when adding
// a member.
struct Window::State {
  Subsystem video{SDL_INIT_VIDEO};
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> card;
  std::optional<Renderer> renderer;
  bool pressed = false;
  bool catchesSignals = false;

  Vec2 Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(card.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }

  // Events come in the desktop's units, which on a dense display span several pixels.
  Vec2 ToPixels(int x, int y) const {
    // On a window 1280 units wide with 2560 pixels of output, x = 100 becomes 200. Starting from 1
    // rather than 0 keeps the division defined if SDL leaves the values untouched.
    int width = 1, height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Vec2 size = Size();
    return {x * size.x / width, y * size.y / height};
  }

  // SDL reports the first finger as the left mouse button, so touch needs no case of its own.
  std::optional<InputEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Dropping a press while pressed and a release while not makes the two strictly alternate
        // for whoever reads the events.
        if (event.button.button != SDL_BUTTON_LEFT || down == pressed) break;
        pressed = down;
        return InputEvent{down ? Kind::kPress : Kind::kRelease, ToPixels(event.button.x, event.button.y)};
      }
      case SDL_MOUSEMOTION:
        if (!pressed) break;
        return InputEvent{Kind::kMove, ToPixels(event.motion.x, event.motion.y)};
      case SDL_MOUSEWHEEL:
        // Sideways scrolling is folded into the same number: one notch up gives 1, one notch to
        // the right gives -1.
        return InputEvent{Kind::kWheel, ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                          event.wheel.preciseY - event.wheel.preciseX};
      case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_BACKSPACE) return InputEvent{Kind::kErase};
        // Holding the key down goes back once, while a held backspace above keeps erasing.
        if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat) return InputEvent{Kind::kBack};
        break;
      }
      case SDL_TEXTINPUT: return InputEvent{.kind = Kind::kText, .text = event.text.text};
      case SDL_QUIT: return InputEvent{Kind::kQuit};
    }
    return std::nullopt;
  }
};

Window::Window(const WindowOptions& options) {
  ChooseVideoDriver(options.offscreen);
  // With click-through, the click that brings the window to the front also arrives as a press.
  // These hints and the driver choice come before State, whose first member starts the video
  // subsystem.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  state_ = std::make_unique<State>();
  if (!state_->video.Running()) Fail("There is no display to open a window on");

  int width = options.width, height = options.height;
  if (SDL_Rect room{};
      options.fitDesktop && SDL_GetDisplayUsableBounds(0, &room) == 0 && room.w > 0 && room.h > 0) {
    constexpr float kMargin = 0.9f;  // for the window's frame and title
    // The smaller ratio wins and 1 caps it, so the window never grows. For 1280x720 on a usable
    // 1366x728, the ratios are about 0.96 and 0.91, which gives 1164x655.
    const float scale = std::min({1.0f, kMargin * room.w / width, kMargin * room.h / height});
    width = static_cast<int>(width * scale);
    height = static_cast<int>(height * scale);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen && !options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  state_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, flags));
  if (!state_->window) Fail("Cannot open a window");

  state_->card.reset(
      SDL_CreateRenderer(state_->window.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!state_->card) Fail("Cannot draw in the window");
  state_->renderer.emplace(state_->card.get());

  if (!options.offscreen) {
    SDL_SetWindowMinimumSize(state_->window.get(), kMinimumWidth, kMinimumHeight);
    // Signals are taken over only after the last step that calls Fail. A constructor that throws
    // never reaches the destructor, which is what restores the default handling.
    CatchQuitSignals(true);
    state_->catchesSignals = true;
  }
  // SDL may start with text input already on, which would send kText before anything asks for it.
  SetTextInput(false);
}

Window::~Window() {
  // An offscreen window never took the signals over, so it leaves their handling alone.
  if (state_ && state_->catchesSignals) CatchQuitSignals(false);
}

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto input = state_->Translate(event)) events.push_back(std::move(*input));
  }
  if (quitSignalled) {
    quitSignalled = 0;
    events.push_back({Kind::kQuit});
  }
  return events;
}

Vec2 Window::Size() const { return state_->Size(); }

bool Window::Minimised() const {
  // A hidden window counts as minimised too.
  return SDL_GetWindowFlags(state_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::SetIcon(std::string_view imageFile) {
  std::optional<Bitmap> icon = DecodeImage(imageFile);
  if (!icon) return;
  // The surface borrows the pixels instead of copying them, so `icon` must outlive it; declared
  // first, it is destroyed last. SDL_SetWindowIcon makes its own copy, so both may go afterwards.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                           icon->width * 4, SDL_PIXELFORMAT_RGBA32));
  if (surface) SDL_SetWindowIcon(state_->window.get(), surface.get());
}

void Window::SetTextInput(bool enabled) { enabled ? SDL_StartTextInput() : SDL_StopTextInput(); }

Renderer& Window::GetRenderer() { return *state_->renderer; }

}  // namespace zorvas::platform

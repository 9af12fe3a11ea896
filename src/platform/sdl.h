#pragma once

// Private to this folder: ownership of SDL's objects.

#include <SDL.h>

#include <memory>

namespace zorvas::platform {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Keeps one of SDL's subsystems running for as long as it lives.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag) {
    // The window answers signals itself; a program without one keeps their usual meaning.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    running_ = SDL_InitSubSystem(flag) == 0;
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
  }

  bool Running() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace zorvas::platform

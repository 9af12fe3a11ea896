#pragma once

#include "engine/node.h"
#include "engine/signal.h"

namespace zorvas {

// Shows and hides one panel. It sits on the panel's root, which is inactive while the panel is closed.
//
//   const bool closed = co_await quit_->Close();  // never inside an `if`, which GCC 12 miscompiles
//
// The latest call wins: an open or close that a later one overtakes does nothing more and answers false. Both
// run in real time, so a panel also moves while the game is paused.
class Popup : public Component {
 public:
  static constexpr float kOpenSeconds = 0.2f;
  static constexpr float kCloseSeconds = 0.1f;

  // Shows the root, grows the body to `scale` with the sound, and then shows the contents. Also answers false
  // when the root is hidden meanwhile.
  Routine Open(float scale = 1, float seconds = kOpenSeconds);
  // Hides the contents, shrinks the body with the sound, and then hides the root; taps are ignored meanwhile.
  // While a close is under way another does nothing and answers false. Await it from a component outside
  // the panel: routines inside it end when the root is hidden.
  Routine Close(float seconds = kCloseSeconds);

  // Only the root, at once and silently: Show to fill the panel before opening it, Hide to make way for
  // another.
  void Show();
  void Hide() { GetNode().SetActive(false); }

  bool IsShown() const { return GetNode().ActiveSelf(); }
  bool IsClosing() const { return closing_.Running(); }

  // Plays the sound of every open and close.
  static inline Signal<> sound;

  Handle<Node> body;
  // Optional: the texts and buttons, and what lies behind the body, which fades in and out.
  Handle<Node> contents;
  Handle<Node> backdrop;
  // The contents grow and shrink with the body and do not wait for it.
  bool contentsWithBody = false;

 protected:
  void OnDisable() override { opening_.Stop(); }

 private:
  // These run on a lasting `clock`, since a routine of the root's would end when the root is hidden.
  static Routine Opening(Component& clock, Handle<Popup> popup, float seconds);
  static Routine Closing(Component& clock, Handle<Popup> popup, float seconds);
  void Animate(float scale, float backdropAlpha, float seconds);

  Routine opening_;
  Routine closing_;
  Handle<Node> shield_;
};

}  // namespace zorvas

#pragma once

#include <string>

#include "engine/signal.h"
#include "engine/ui/tap_target.h"

namespace zorvas {

class Text;

// A line that the player types into after tapping it.
class TextField : public TapTarget {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  bool Responds() const override { return true; }

  Handle<Text> label;
  // Optional; shown while the field is empty and idle.
  Handle<Node> placeholder;
  int characterLimit = 32;
  Signal<> changed;

 protected:
  void OnUpdate() override;

 private:
  friend class Input;

  void Type(const std::string& typed);
  void Erase();

  std::string text_;
  bool focused_ = false;
};

}  // namespace zorvas

#pragma once

#include <string>

#include "engine/singleton.h"
#include "engine/ui/text.h"

namespace zorvas {

// Shows a short message for four seconds, above everything. One is built for the whole run.
class Toaster : public SceneSingleton<Toaster> {
 public:
  Handle<Node> ToastPanel;  // its first child scales in and out
  Handle<Text> Messages;

  // A second message replaces the text, and is hidden when the first one's time is up.
  Routine ShowToastMessage(std::string message);
};

}  // namespace zorvas

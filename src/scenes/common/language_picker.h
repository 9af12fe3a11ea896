#pragma once

#include "progression/map/language_selection_handler.h"
#include "scenes/kit/dialog.h"

namespace zorvas {

struct LanguagePicker {
  Popup& popup;
  LanguageSelectionHandler& handler;
};

// A closed popup with a button for each language (LanguageEnglish, LanguageHindi...) and LanguageUse. On the
// first start it cannot be dismissed and leaves the picture behind it clear.
LanguagePicker BuildLanguagePicker(Node& parent, bool firstStart);

}  // namespace zorvas

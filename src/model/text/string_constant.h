#pragma once

#include <string>

#include "engine/ui/text.h"
#include "model/text/localization_manager.h"

namespace zorvas {

// The game's labels, messages and titles, one field each, as listed in texts.inc. They start in English and
// most follow the chosen language. Words that only one screen needs take no field: see Tr.
class StringConstant {
 public:
  // Throws a LocalizationError at the first text that the table lacks.
  static void reloadText();

  static Font getFont();
  // For texts that are English in every language.
  static Font getEnglishFont();

  // Empty for an unknown area.
  static std::string getAreaTittle(int areaIndex);
  static std::string GetPerCentageText() { return Percent; }

  // The second and third areas are shown in English; these switch to it and back.
  static void BackUpFont(int AreaIndex);
  static void ResetFont();
  static bool InTemporaryEnglish() { return !FontBackUp.empty(); }
  // A choice made during the temporary English: stored and reported at once, shown once ResetFont ends it.
  static void StoreLanguageShownOnLeaving(std::string lang);

  // Set by every reload and cleared by whoever relabels.
  static bool LangChanged;
  // The language to return to; empty outside the temporary English.
  static std::string FontBackUp;

#define TRANSLATED(field, key, english) static std::string field;
#define ENGLISH_ONLY(field, english) static std::string field;
#include "model/text/texts.inc"
#undef TRANSLATED
#undef ENGLISH_ONLY
};

}  // namespace zorvas

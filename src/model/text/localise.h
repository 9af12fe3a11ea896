#pragma once

#include <string>

#include "engine/singleton.h"
#include "engine/ui/text.h"
#include "model/text/localization_manager.h"

namespace zorvas {

// Loads the stored language at start-up, switches languages and hands out the two fonts.
class Localise : public Singleton<Localise> {
 public:
  // Where the player's own language is stored while "lang" holds the temporary English.
  static constexpr char kLanguageKey[] = "lang";
  static constexpr char kBackUpKey[] = "langBackUp";

  Localise();

  // Both reload the texts and let a LocalizationError through. An unknown name means English.
  void CustomAwake();
  void selectLanguage(std::string lang);
  // Stores the language as the one in use and reports it, leaving the texts as they are.
  void storeLanguage(const std::string& lang);
  void SetLocalization(std::string localization) {
    LocalizationManager::SetLanguage(std::move(localization));
  }

  Font getFont() const { return LocalizationManager::IsHindi() ? hindiFont : EnglishFont; }
  Font getEnglishFont() const { return EnglishFont; }
  Font getHindiFont() const { return hindiFont; }

  // For analytics; also raised by the temporary switches.
  static inline Signal<const std::string&> languageSelected;

  Font hindiFont;
  Font EnglishFont;
};

}  // namespace zorvas

/*
 * Puts the stored language into force at start-up and carries out later switches. A switch sets
 * the language in LocalizationManager before it reloads the StringConstant fields, because the
 * reload translates into whatever language is set by then.
 */
#include "model/text/localise.h"

#include "model/text/hindi_font.h"
#include "model/text/string_constant.h"
#include "platform/host.h"

namespace zorvas {
Localise::Localise() : hindiFont(ConfiguredHindiFont().font) {}

void Localise::CustomAwake() {
  // The last run ended in an area that is shown in English.
  if (const std::string own = Settings().GetString(kBackUpKey); !own.empty()) {
    // Has to happen before kLanguageKey is read below, or this run would start in the temporary
    // English.
    Settings().SetString(kLanguageKey, own);
    Settings().DeleteKey(kBackUpKey);
    Settings().Save();
  }
  StringConstant::FontBackUp.clear();

  LocalizationManager::Read(LocalizationManager::kTablePath);
  const std::string stored = Settings().GetString(kLanguageKey, kEnglish);
  // Read has filled `localised` by now, so a stored name without a column falls back to English.
  LocalizationManager::SetLanguage(LocalizationManager::localised.contains(stored) ? stored : kEnglish);
  StringConstant::reloadText();
  Log("Loaded  Language ------ {}", LocalizationManager::Language());
}

void Localise::selectLanguage(std::string lang) {
  if (!IsLanguage(lang)) lang = kEnglish;
  LocalizationManager::SetLanguage(lang);
  storeLanguage(lang);
  StringConstant::reloadText();
}

void Localise::storeLanguage(const std::string& lang) {
  Log("Selected  Language ------ {}", lang);
  languageSelected(lang);
  Settings().SetString(kLanguageKey, lang);
  Settings().Save();
}

}  // namespace zorvas

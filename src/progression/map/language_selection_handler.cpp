/*
 * Lets the player choose a language and applies it only on Use. OnEnable starts from the language
 * in force, selectLanguage changes the pending choice, and updateUi moves the tick to match. Both
 * Use and close end by raising finished.
 */
#include "progression/map/language_selection_handler.h"

#include "model/sound/sound_manager.h"
#include "model/text/localise.h"
#include "model/text/string_constant.h"
#include "platform/log.h"

namespace zorvas {

void LanguageSelectionHandler::OnEnable() {
  const std::string& own = StringConstant::FontBackUp;
  // The stored name wins when there is one; otherwise the active language is taken.
  language = own.empty() ? LocalizationManager::Language() : own;
  updateUi();
}

void LanguageSelectionHandler::updateUi() {
  // Only the tick falls back to English for an unknown name; language keeps its value.
  const std::string ticked = IsLanguage(language) ? language : kEnglish;
  for (size_t index = 0; index < ticks.size(); ++index)
    ticks[index]->SetActive(ticked == kLanguages[index].column);
}

void LanguageSelectionHandler::selectLanguage(std::string name) {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  language = std::move(name);
  updateUi();
}

void LanguageSelectionHandler::Use() {
  try {
    // A cafe's list stays in English, and its kitchen with it, until the player leaves.
    if (StringConstant::InTemporaryEnglish())
      StringConstant::StoreLanguageShownOnLeaving(language);
    else
      Localise::Instance().selectLanguage(language);
  } catch (const LocalizationError& error) {
    return Log("Localization--------- {}", error.what());
  }
  close();
}

void LanguageSelectionHandler::close() {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  finished();
}

}  // namespace zorvas

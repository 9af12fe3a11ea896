/*
 * Holds the game's texts in static fields and runs the temporary English. texts.inc is expanded
 * here with different macros, first to define the fields and then to pair the translated ones with
 * their table keys. FontBackUp remembers the player's language within a run and kBackUpKey across
 * runs, so the functions that change one change the other too.
 */
#include "model/text/string_constant.h"

#include <utility>

#include "model/text/localise.h"
#include "platform/host.h"

namespace zorvas {

bool StringConstant::LangChanged = false;
std::string StringConstant::FontBackUp;

#define TRANSLATED(field, key, english) std::string StringConstant::field = english;
#define ENGLISH_ONLY(field, english) std::string StringConstant::field = english;
#include "model/text/texts.inc"
#undef TRANSLATED
#undef ENGLISH_ONLY

void StringConstant::reloadText() {
  static constexpr std::pair<std::string*, const char*> kTranslated[] = {
#define TRANSLATED(field, key, english) {&field, key},
#define ENGLISH_ONLY(field, english)
#include "model/text/texts.inc"
#undef TRANSLATED
#undef ENGLISH_ONLY
  };
  // A throw leaves the earlier fields in the new language and does not reach the line that sets
  // LangChanged.
  for (const auto& [field, key] : kTranslated) *field = LocalizationManager::Localize(key, true);
  LangChanged = true;
}

Font StringConstant::getFont() { return Localise::Instance().getFont(); }

Font StringConstant::getEnglishFont() { return Localise::Instance().getEnglishFont(); }

std::string StringConstant::getAreaTittle(int areaIndex) {
  switch (areaIndex) {
    case 0: return CHAWL;
    case 1: return CANTEEN;
    case 2: return Zorvas_Cafe;
    default: return {};
  }
}

void StringConstant::BackUpFont(int AreaIndex) {
  if (AreaIndex <= 0) return;
  // A second call must not remember the temporary English as the player's choice.
  if (FontBackUp.empty()) FontBackUp = LocalizationManager::Language();
  // Set before selectLanguage, whose Save then covers both keys.
  Settings().SetString(Localise::kBackUpKey, FontBackUp);
  Localise::Instance().selectLanguage(kEnglish);
}

void StringConstant::StoreLanguageShownOnLeaving(std::string lang) {
  FontBackUp = IsLanguage(lang) ? std::move(lang) : kEnglish;
  // A start after a run that ended in the temporary English takes this key over "lang".
  Settings().SetString(Localise::kBackUpKey, FontBackUp);
  Localise::Instance().storeLanguage(FontBackUp);
}

void StringConstant::ResetFont() {
  if (FontBackUp.empty()) return;
  Settings().DeleteKey(Localise::kBackUpKey);
  // The exchange empties FontBackUp before selectLanguage runs, so listeners to the switch already
  // see InTemporaryEnglish as false.
  Localise::Instance().selectLanguage(std::exchange(FontBackUp, {}));
}

}  // namespace zorvas

#pragma once

#include <string_view>

namespace zorvas {

struct LanguageName {
  const char* column;  // in the translation table and the stored "lang"
  const char* native;  // what its speakers call it
};

inline constexpr char kEnglish[] = "English";
inline constexpr char kHindi[] = "Hindi";

inline constexpr LanguageName kLanguages[] = {
    {kEnglish, "English"},  {kHindi, "हिन्दी"},       {"Germany", "Deutsch"}, {"Spanish", "Español"},
    {"French", "Français"}, {"Bhasha", "Indonesia"}, {"Russian", "Русский"}, {"Portuguese", "Português"},
};

constexpr bool IsLanguage(std::string_view column) {
  for (const LanguageName& language : kLanguages) {
    if (column == language.column) return true;
  }
  return false;
}

}  // namespace zorvas

#pragma once

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/signal.h"
#include "model/text/languages.h"

namespace zorvas {

class ContentSource;

// The translation table is faulty, or lacks a language or a key.
class LocalizationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the translation table, content/text/Localization/*.csv, and holds the current language.
class LocalizationManager {
 public:
  static constexpr char kTablePath[] = "Localization";

  // Reads every file at that path under text/, unless a language is held already. A repeated key or a short
  // row throws; the rows before it stay.
  static void Read(const std::string& path);
  // The same from a source of baked files, without a world: before the game is up, or after it has gone.
  static void Read(const ContentSource& source, const std::string& path);
  // Adds the rows of one file's text; `file` is for error messages.
  static void AddRows(const std::string& table, const std::string& file);

  static const std::string& Language() { return _language; }
  static bool IsHindi() { return _language == kHindi; }
  // Texts that were given no font follow.
  static void SetLanguage(std::string language);
  static void AutoLanguage() { SetLanguage(kEnglish); }

  // With `changeGlyph`, Hindi comes in the encoding of the Hindi font. Throws for an unknown language or key.
  static std::string Localize(const std::string& localizationKey, bool changeGlyph);
  // Fills the text's {0}, {1}... with the arguments.
  static std::string Localize(const std::string& localizationKey, fmt::format_args args);
  static std::string getKritidevString(const std::string& str);

  // Language, then key.
  static inline std::map<std::string, std::map<std::string, std::string>> localised;
  static inline Signal<> LocalizationChanged;

 private:
  static inline std::string _language = kEnglish;
  static inline bool krutiDev_ = false;
};

// A row of the translation table in the current language: Tr("Pause_Title"), Tr("Map_Needs_Stars", 12).
inline std::string Tr(const std::string& key) { return LocalizationManager::Localize(key, true); }
template <class... Args>
std::string Tr(const std::string& key, const Args&... args) {
  return LocalizationManager::Localize(key, fmt::format_args(fmt::make_format_args(args...)));
}

}  // namespace zorvas

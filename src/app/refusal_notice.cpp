/*
 * Finds the words for a start that was refused. The error's type picks a row of the translation
 * table and the values for its placeholders; the row is then looked up in the wanted language, or
 * in English, and filled in. The language comes separately, from the stored settings, and the
 * caller passes it in. Since this runs when something has already failed, trouble with the
 * settings or the table leads to English or to the error's own line.
 */
#include "app/refusal_notice.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/options.h"
#include "engine/content/content.h"
#include "model/text/languages.h"
#include "model/text/localise.h"
#include "model/text/localization_manager.h"
#include "platform/stored_json.h"

namespace zorvas {
namespace {

// A row of the translation table, and what fills its {0}, {1}...
struct Notice {
  std::string key;
  std::vector<std::string> values;
};

// Tries the known error types in turn. The values stand in the order of the row's placeholders, so
// the first fills {0}. An error that matches no type keeps its own message as the single value of
// Refusal_Other.
Notice NoticeFor(const std::exception& error) {
  using enum platform::DataFolderError::Reason;
  if (const auto* folder = dynamic_cast<const platform::DataFolderError*>(&error)) {
    switch (folder->Why()) {
      case kInUse: return {"Refusal_In_Use", {folder->Folder()}};
      case kUnwritable: return {"Refusal_Unwritable", {folder->Folder()}};
      case kNoHome: return {"Refusal_No_Home", {}};
    }
  }
  if (const auto* file = dynamic_cast<const platform::UnreadableFile*>(&error)) {
    return {"Refusal_Unreadable", {file->Path()}};
  }
  if (const auto* config = dynamic_cast<const platform::ConfigurationError*>(&error)) {
    // When the place where reading stopped is known, the player gets its line and column;
    // otherwise the problem in words.
    if (const auto& stop = config->Stop()) {
      return {"Refusal_Config_Stops",
              {config->File(), std::to_string(stop->line), std::to_string(stop->column)}};
    }
    return {"Refusal_Config", {config->File(), config->Problem()}};
  }
  if (const auto* option = dynamic_cast<const OptionError*>(&error)) {
    if (!option->unknownWord.empty()) return {"Refusal_Unknown_Flag", {option->unknownWord}};
    return {"Refusal_Option", {error.what()}};
  }
  return {"Refusal_Other", {error.what()}};
}

// In one pass, so that a path holding "{1}" stays as it is.
std::string Filled(const std::string& pattern, const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    // A placeholder is a brace, one character and a brace. In "{1}" the '1' gives index 1; in
    // "{x}" the 'x' gives 72, beyond the values, so the text is copied as it stands. A character
    // below '0' wraps round to a huge index and is copied too.
    const std::size_t index = at + 2 < pattern.size() && pattern[at] == '{' && pattern[at + 2] == '}'
                                  ? static_cast<std::size_t>(pattern[at + 1] - '0')
                                  : values.size();
    if (index < values.size()) {
      text += platform::Printable(values[index]);  // a path or a key may hold a line break
      // Two here and one from the loop pass the three characters of the placeholder.
      at += 2;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace

std::string RefusalLanguage(const platform::HostOptions& options) {
  try {
    const std::string folder = options.dataDir.empty() ? platform::UserDataFolder() : options.dataDir;
    for (const char* name : {"/settings.json", "/settings.json.last-good"}) {
      const platform::FileContents file = platform::ReadFile(folder + name, platform::kLargestStoredFile);
      const nlohmann::json stored = file ? platform::ParseStoredJson(file.bytes, "") : nlohmann::json();
      // A file that could not be read leaves a null value, which is no object, so the last good
      // copy gets its turn.
      if (!stored.is_object()) continue;
      // A run that ended in an area shown in English keeps the player's own language aside.
      for (const char* key : {Localise::kBackUpKey, Localise::kLanguageKey}) {
        const auto lang = stored.find(key);
        if (lang != stored.end() && lang->is_string() && IsLanguage(lang->get<std::string>()))
          return lang->get<std::string>();
      }
      // The first file that holds an object decides: if it names no known language the answer is
      // English, and the copy is not asked.
      return kEnglish;
    }
  } catch (const platform::DataFolderError&) {
    // no home folder, so no settings either
  }
  return kEnglish;
}

RefusalWords RefusalNotice(const std::exception& error, const platform::HostOptions& options,
                           const std::string& language) {
  const Notice notice = NoticeFor(error);
  try {
    const std::string content = options.contentDir.empty() ? platform::FindContent() : options.contentDir;
    LocalizationManager::Read(*FolderSource(content), LocalizationManager::kTablePath);
    const auto& table = LocalizationManager::localised;
    // Without an English table, or without the row in it, at() throws and the handler below
    // answers with the error's own line.
    const auto& english = table.at(kEnglish);
    const auto texts = table.find(language);
    const auto text = [&](const std::string& key) {
      return texts != table.end() && texts->second.contains(key) ? texts->second.at(key) : english.at(key);
    };
    // A table that lacks the button's row still gives its translated notice.
    const std::string button = english.contains("Ok") ? text("Ok") : "OK";
    return {Filled(text(notice.key), notice.values), button};
  } catch (const std::exception&) {
    // the table is broken or missing, which the line may tell
    return {platform::Printable(error.what()), "OK"};
  }
}

}  // namespace zorvas

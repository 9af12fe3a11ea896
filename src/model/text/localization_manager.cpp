/*
 * Parses the CSV tables into `localised` and looks texts up in the current language. AddRows runs
 * a file through Unquoted, Split and Cells: separators inside quotes become placeholders, so
 * splitting at line breaks and commas is enough, and Cells puts them back. The first non-blank
 * line of a file names the languages, and each later one gives a key and its texts. Conversion to
 * Kruti Dev waits until lookup, so the table itself holds unconverted text.
 */
#include "model/text/localization_manager.h"

#include <algorithm>
#include <vector>

#include "engine/content/content.h"
#include "model/text/hindi_font.h"
#include "model/text/kruti_dev.h"
#include "model/text/replace_all.h"

namespace zorvas {
namespace {

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
// AddRows relies on this when it reads cells[0] unchecked.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string Trimmed(const std::string& text) {
  // The carriage return counts as a blank, so Windows line endings do not stick to the last cell.
  constexpr char kBlanks[] = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Drops the quotes and hides the separators between them, so that lines and cells can simply be split.
std::string Unquoted(std::string text) {
  for (std::size_t open = 0; (open = text.find('"', open)) != std::string::npos;) {
    const std::size_t close = text.find('"', open + 2);
    if (close == std::string::npos) break;
    const std::string inside =
        ReplaceAll(ReplaceAll(text.substr(open + 1, close - open - 1), ",", "[comma]"), "\n", "[newline]");
    text.replace(open, close - open + 1, inside);
    open += inside.size();
  }
  return text;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells = Split(line, ',');
  for (std::string& cell : cells)
    cell = ReplaceAll(ReplaceAll(Trimmed(cell), "[comma]", ","), "[newline]", "\n");
  return cells;
}

}  // namespace

void LocalizationManager::Read(const std::string& path) {
  if (!localised.empty()) return;
  const Content& content = Content::Current();
  for (const std::string& file : content.List("text/" + path)) AddRows(content.Read(file), file);
}

void LocalizationManager::Read(const ContentSource& source, const std::string& path) {
  if (!localised.empty()) return;
  for (const std::string& file : source.List("text/" + path)) {
    const std::optional<std::string> table = source.Read(file);
    if (!table) throw LocalizationError(file + " cannot be read");
    AddRows(*table, file);
  }
}

void LocalizationManager::AddRows(const std::string& table, const std::string& file) {
  std::vector<std::string> header;
  // [Newline] becomes a real break before Unquoted runs. Inside quotes it therefore survives as
  // part of the cell, while outside them it ends the row.
  for (const std::string& line : Split(Unquoted(ReplaceAll(table, "[Newline]", "\n")), '\n')) {
    if (Trimmed(line).empty()) continue;
    const std::vector<std::string> cells = Cells(line);
    if (header.empty()) {
      header = cells;
      // Column 0 holds the keys and is no language. try_emplace leaves a language from an earlier
      // file as it is, so several files can add to it.
      for (std::size_t column = 1; column < header.size(); ++column) localised.try_emplace(header[column]);
      continue;
    }
    // Under the header "key,English,Hindi" a row "Play,Play" has 2 cells against 3 and throws; a
    // fourth cell would be ignored.
    if (cells.size() < header.size()) {
      throw LocalizationError(fmt::format("{}: row {} has too few cells", file, cells[0]));
    }
    for (std::size_t column = 1; column < header.size(); ++column) {
      // emplace does not overwrite, so a key must be unique within a language across all files.
      if (!localised[header[column]].emplace(cells[0], cells[column]).second) {
        throw LocalizationError(fmt::format("{}: row {} repeats a key", file, cells[0]));
      }
    }
  }
}

// The name is not checked here; an unknown one throws at the next lookup. The signal comes last
// because listeners such as LocalisedText look up their text during it.
void LocalizationManager::SetLanguage(std::string language) {
  _language = std::move(language);
  const HindiFont hindi = IsHindi() ? ConfiguredHindiFont() : HindiFont{};
  krutiDev_ = hindi.krutiDev;
  Text::SetDefaultFont(hindi.font);
  LocalizationChanged();
}

std::string LocalizationManager::Localize(const std::string& localizationKey, bool changeGlyph) {
  // Returns at once when a language is held; otherwise the first lookup loads the table.
  Read(kTablePath);
  const auto texts = localised.find(_language);
  if (texts == localised.end()) throw LocalizationError("Language not found: " + _language);
  const auto text = texts->second.find(localizationKey);
  if (text == texts->second.end()) throw LocalizationError("Translation not found: " + localizationKey);
  return changeGlyph ? getKritidevString(text->second) : text->second;
}

// Converted last, because Kruti Dev draws letters with the braces.
std::string LocalizationManager::Localize(const std::string& localizationKey, fmt::format_args args) {
  std::string text = Localize(localizationKey, false);
  // Not formatted as a whole: a translator's stray brace must not end the game.
  for (int index = 0; args.get(index); ++index) {
    // For index 0 this builds "{0}", so "Need {0} stars" with 12 becomes "Need 12 stars". A place
    // with a format of its own, such as {0:>3}, is not matched and stays.
    const std::string place = fmt::format("{{{}}}", index);
    text = ReplaceAll(std::move(text), place, fmt::vformat(place, args));
  }
  return getKritidevString(text);
}

std::string LocalizationManager::getKritidevString(const std::string& str) {
  return krutiDev_ ? ToKrutiDev(str) : str;
}

}  // namespace zorvas

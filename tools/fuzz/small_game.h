#pragma once

#include <string>

// The model and the services without screens or network, with three levels to an area so that a start takes
// about a millisecond.
namespace zorvas::fuzz {

inline constexpr char kSaveFile[] = "dorvanaZorvas.json";

void OpenGame(const std::string& dataDir);

// A new start on these files; an empty text is no file.
void Restart(const std::string& save, const std::string& settings);

// Does with the loaded values what play does: looks them up in the tables, earns, spends and waits.
void Play();

std::string StoredSave();
std::string StoredSettings();

}  // namespace zorvas::fuzz

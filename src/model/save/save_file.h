#pragma once

#include <string>
#include <string_view>

#include "model/save/game_record.h"
#include "platform/kept_file.h"

namespace zorvas {

inline constexpr std::string_view kSaveFileName = "dorvanaZorvas.json";

// The save file on disk, with its last good copy. It never destroys progress it has not read: nothing is
// written before Load(), and a damaged file is set aside and the copy read instead. So is one that parses
// but lacks a key that the game writes, or holds a value of another type under it, as a flipped bit or
// another program's JSON would: reading it would put defaults in place of the player's values.
class SaveFile {
 public:
  explicit SaveFile(std::string path);
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Whether there was a file to read into `data`. Throws platform::UnreadableFile when it may not be read.
  bool Load(GAME_DATA& data);
  // A failure is logged, leaves the old file whole, raises Signals().saveFailed and answers false.
  bool Write(const GAME_DATA& data) const;
  // What is written next replaces the file even if it could not be deleted.
  void Delete();

 private:
  platform::KeptFile::Reading Judge(const std::string& text) const;

  platform::KeptFile file_;
  std::string shape_;  // what a tree as built is saved as: the keys that every save holds, and their types
};

}  // namespace zorvas

#pragma once

#include <string>

#include "model/save/game_record.h"

namespace zorvas {

// The save file on disk. It never destroys progress it has not read: nothing is written before Load(), a
// damaged file is set aside, and one that cannot be read is left alone for the whole run.
class SaveFile {
 public:
  explicit SaveFile(std::string path) : path_(std::move(path)) {}

  // Whether there was a file to read into `data`.
  bool Load(GAME_DATA& data);
  // A failure is logged and leaves the old file whole.
  void Write(const GAME_DATA& data) const;
  // What is written next replaces the file even if it could not be deleted.
  void Delete();

 private:
  std::string path_;
  bool mayWrite_ = false;
};

}  // namespace zorvas

#pragma once

#include <string>
#include <string_view>

namespace zorvas::platform {

// The folder that holds everything of the player's. It stays locked against a second copy of the game for as
// long as this object lives.
class DataFolder {
 public:
  // An empty `path` means $XDG_DATA_HOME/dorvana-zorvas. Throws std::runtime_error when the folder cannot be
  // written or is in use.
  explicit DataFolder(const std::string& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // Absolute, without a trailing "/".
  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const;

 private:
  std::string path_;
  int lock_ = -1;
};

}  // namespace zorvas::platform

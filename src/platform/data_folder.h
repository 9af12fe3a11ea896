#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvas::platform {

// The data folder cannot be had. The message names the folder and the reason.
class DataFolderError : public std::runtime_error {
 public:
  enum class Reason { kNoHome, kUnwritable, kInUse };
  DataFolderError(Reason reason, std::string folder, const std::string& message)
      : std::runtime_error(message), reason_(reason), folder_(std::move(folder)) {}

  Reason Why() const { return reason_; }
  // Empty for kNoHome.
  const std::string& Folder() const { return folder_; }

 private:
  Reason reason_;
  std::string folder_;
};

// $XDG_DATA_HOME/dorvana-zorvas, else under $HOME. Throws DataFolderError when neither is absolute.
std::string UserDataFolder();

// The folder that holds everything of the player's. It stays locked against a second copy of the game for as
// long as this object lives.
class DataFolder {
 public:
  // An empty `path` means UserDataFolder(). Before anything is made, the path is checked, and so is that each
  // of `mustRead` and its last good copy may be read where they are there. Only then are missing folders and
  // the lock file made, and what is made stays, even when the start is refused after: by then another start
  // may hold it. Throws DataFolderError when the folder cannot be written or is in use, and UnreadableFile.
  explicit DataFolder(const std::string& path, const std::vector<std::string>& mustRead = {});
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

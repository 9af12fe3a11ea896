#pragma once

#include <array>
#include <ctime>
#include <optional>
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
  // An empty `path` means UserDataFolder(). Throws DataFolderError when the folder cannot be written or is
  // in use.
  explicit DataFolder(const std::string& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // Absolute, without a trailing "/".
  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const;
  // The start went through. Until then, a lock file and folders that this object made are removed with it,
  // and the folder's times put back, so that a refused start leaves the folder as it was.
  void Keep();

 private:
  int MakeFolders(const std::string& wanted);
  void Undo();

  std::string path_;
  int lock_ = -1;
  bool madeLock_ = false;
  std::vector<std::string> madeFolders_;                // outermost first
  std::optional<std::array<timespec, 2>> folderTimes_;  // last access and change, before the lock was made
  std::string parent_;                                  // that holds the outermost folder made
  std::optional<std::array<timespec, 2>> parentTimes_;
};

}  // namespace zorvas::platform

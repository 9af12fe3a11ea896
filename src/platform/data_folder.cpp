#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace zorvas::platform {
namespace {

using enum DataFolderError::Reason;

constexpr char kLockName[] = "lock";

DataFolderError Unwritable(const std::string& path, const std::string& reason) {
  return {kUnwritable, path, fmt::format("cannot write to the data folder {}: {}", path, reason)};
}

}  // namespace

std::string UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return fmt::format("{}/dorvana-zorvas", xdg);
  }
  // A relative one would put the player's files wherever the game happens to be started.
  if (const char* home = std::getenv("HOME"); home && *home == '/') {
    return fmt::format("{}/.local/share/dorvana-zorvas", home);
  }
  throw DataFolderError(kNoHome, "", "no absolute home folder is set; name a data folder with --data-dir");
}

DataFolder::DataFolder(const std::string& path) {
  const std::string wanted = path.empty() ? UserDataFolder() : path;
  std::error_code error;
  if (const int why = MakeFolders(wanted)) {
    Undo();
    throw Unwritable(wanted, std::strerror(why));
  }
  path_ = std::filesystem::canonical(wanted, error);
  if (error) {
    Undo();
    throw Unwritable(wanted, error.message());
  }

  if (access(path_.c_str(), W_OK) == 0) {
    struct stat status {};
    if (stat(path_.c_str(), &status) == 0) folderTimes_ = {status.st_atim, status.st_mtim};
    lock_ = open(PathOf(kLockName).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    madeLock_ = lock_ >= 0;
    if (!madeLock_ && errno == EEXIST) lock_ = open(PathOf(kLockName).c_str(), O_RDWR | O_CLOEXEC);
  }
  if (lock_ < 0) {
    const int why = errno;
    Undo();
    throw Unwritable(wanted, std::strerror(why));
  }

  // The system drops this lock with the process, so a crash leaves nothing to clean up.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    Undo();
    close(lock_);
    throw DataFolderError(kInUse, wanted,
                          fmt::format("the game is already running with the data folder {}", wanted));
  }
}

DataFolder::~DataFolder() {
  Undo();
  close(lock_);
}

void DataFolder::Keep() {
  madeLock_ = false;
  madeFolders_.clear();
}

// Folder by folder, so that exactly those that this start made are known, and taken away again if it is
// refused. Answers an errno, or 0.
int DataFolder::MakeFolders(const std::string& wanted) {
  std::string folder = wanted.starts_with('/') ? "" : ".";
  std::istringstream names(wanted);
  for (std::string name; std::getline(names, name, '/');) {
    if (name.empty()) continue;
    const std::string parent = folder.empty() ? "/" : folder;
    folder += "/" + name;
    struct stat status {};
    if (stat(folder.c_str(), &status) == 0) {
      if (!S_ISDIR(status.st_mode)) return ENOTDIR;
      continue;
    }
    if (errno != ENOENT) return errno;
    // Making a folder changes the time of the one that holds it.
    if (madeFolders_.empty() && stat(parent.c_str(), &status) == 0) {
      parentTimes_ = {status.st_atim, status.st_mtim};
      parent_ = parent;
    }
    if (mkdir(folder.c_str(), 0777) == 0) {
      madeFolders_.push_back(folder);
    } else if (errno != EEXIST) {
      return errno;
    }
  }
  return 0;
}

// Removed while still held, so that no other start can take the lock on a file that is gone.
void DataFolder::Undo() {
  if (madeLock_) {
    unlink(PathOf(kLockName).c_str());
    if (folderTimes_) utimensat(AT_FDCWD, path_.c_str(), folderTimes_->data(), 0);
  }
  // Only empty ones go, so a folder that something else filled meanwhile stays, and so does its holder's
  // time.
  bool removed = true;
  for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder)
    removed = rmdir(folder->c_str()) == 0 && removed;
  if (removed && parentTimes_) utimensat(AT_FDCWD, parent_.c_str(), parentTimes_->data(), 0);
}

std::string DataFolder::PathOf(std::string_view name) const { return fmt::format("{}/{}", path_, name); }

}  // namespace zorvas::platform

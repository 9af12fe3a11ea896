#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "platform/files.h"

namespace zorvas::platform {
namespace {

using enum DataFolderError::Reason;

constexpr char kLockName[] = "lock";

DataFolderError Unwritable(const std::string& path, const std::string& reason) {
  return {kUnwritable, path, fmt::format("cannot write to the data folder {}: {}", path, reason)};
}

enum class Walk { kCheck, kMake };

// Goes through the folders of `wanted` from the outermost. kMake makes each that is missing, one by one, so
// that a ".." after a new folder means what it says; kCheck makes nothing and finds what making them and the
// lock would meet. Answers an errno, or 0.
int WalkFolders(const std::string& wanted, Walk walk) {
  if (wanted.size() >= PATH_MAX) return ENAMETOOLONG;
  std::string folder = wanted.starts_with('/') ? "" : ".";
  std::string deepest = folder.empty() ? "/" : folder;  // of those that are there
  bool missing = false;
  std::istringstream names(wanted);
  for (std::string name; std::getline(names, name, '/');) {
    if (name.empty()) continue;
    if (name.size() > NAME_MAX) return ENAMETOOLONG;
    folder += "/" + name;
    if (missing) continue;
    struct stat status {};
    if (stat(folder.c_str(), &status) == 0) {
      if (!S_ISDIR(status.st_mode)) return ENOTDIR;
      deepest = folder;
    } else if (errno != ENOENT) {
      return errno;
    } else if (walk == Walk::kCheck) {
      missing = true;
    } else if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
      return errno;
    }
  }
  if (walk == Walk::kMake) return 0;
  // New folders go into the deepest one there, and the lock and the player's files into the folder.
  if (access(deepest.c_str(), W_OK | X_OK) != 0) return errno;
  const std::string lock = folder + "/" + kLockName;
  if (!missing && access(lock.c_str(), R_OK | W_OK) != 0 && errno != ENOENT) return errno;
  return 0;
}

void MustBeReadable(const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // A copy too: whether it is needed is known only once another file has been mended for it.
    for (const std::string& path : {folder + "/" + name, folder + "/" + name + ".last-good"}) {
      // Nothing larger than an empty file is read here.
      const FileContents file = ReadFile(path, 0);
      if (file.status == FileContents::Status::kUnreadable) throw UnreadableFile(path, file.error);
    }
  }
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

// Nothing made here is taken away again, not even on refusal: between making a lock file and finding it
// held, another start may have opened it, and would then hold a lock that no later start can see.
DataFolder::DataFolder(const std::string& path, const std::vector<std::string>& mustRead) {
  const std::string wanted = path.empty() ? UserDataFolder() : path;
  if (const int why = WalkFolders(wanted, Walk::kCheck)) throw Unwritable(wanted, std::strerror(why));
  std::error_code error;
  if (const std::string there = std::filesystem::canonical(wanted, error); !error)
    MustBeReadable(there, mustRead);

  if (const int why = WalkFolders(wanted, Walk::kMake)) throw Unwritable(wanted, std::strerror(why));
  path_ = std::filesystem::canonical(wanted, error);
  if (error) throw Unwritable(wanted, error.message());
  // Made only here, and not wherever a link in its place would lead.
  lock_ = open(PathOf(kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lock_ < 0 && errno == ELOOP) lock_ = open(PathOf(kLockName).c_str(), O_RDWR | O_CLOEXEC);
  if (lock_ < 0) throw Unwritable(wanted, std::strerror(errno));
  // The system drops this lock with the process, so a crash leaves nothing to clean up.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw DataFolderError(kInUse, wanted,
                          fmt::format("the game is already running with the data folder {}", wanted));
  }
}

DataFolder::~DataFolder() { close(lock_); }

std::string DataFolder::PathOf(std::string_view name) const { return fmt::format("{}/{}", path_, name); }

}  // namespace zorvas::platform

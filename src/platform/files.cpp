#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/log.h"

namespace zorvas::platform {
namespace {

namespace fs = std::filesystem;

std::mutex faultMutex;
WriteFault::Predicate fault;
ReadFault::Predicate readFault;

bool MayOpen(const std::string& path) {
  const std::lock_guard lock(faultMutex);
  if (!readFault || !readFault(path)) return true;
  errno = EACCES;
  return false;
}

bool Allowed(WriteStep step, const std::string& path) {
  const std::lock_guard lock(faultMutex);
  if (!fault || !fault(step, path)) return true;
  errno = ENOSPC;
  return false;
}

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags, int mode = 0)
      : number_(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }
  bool Flush() const { return fsync(number_) == 0; }

  bool Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(number_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(count);
    }
    return true;
  }

  // Stops after `largest` + 1 bytes, since the size that the system gave may have been wrong or outgrown.
  bool ReadAll(std::string& bytes, std::size_t largest) const {
    char block[1 << 16];
    while (bytes.size() <= largest) {
      const std::size_t room = largest - bytes.size();
      const ssize_t count = read(number_, block, room < sizeof block ? room + 1 : sizeof block);
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.append(block, count);
    }
    return true;
  }

 private:
  int number_;
};

// Removes `name` in the folder `at` and, if it is a folder, all below it. Each folder is opened without
// following a link, and a link is removed as a file: nothing outside is ever reached, even when a link
// takes a folder's place while this runs.
bool DeleteBelow(int at, const char* name) {
  if (unlinkat(at, name, 0) == 0 || errno == ENOENT) return true;
  if (errno != EISDIR && errno != EPERM) return false;
  const int number = openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (number < 0) return errno == ENOENT;
  DIR* const folder = fdopendir(number);
  if (!folder) {
    close(number);
    return false;
  }
  bool emptied = true;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view child = entry->d_name;
    if (child != "." && child != "..") emptied = DeleteBelow(dirfd(folder), entry->d_name) && emptied;
  }
  closedir(folder);
  return emptied && (unlinkat(at, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

}  // namespace

UnreadableFile::UnreadableFile(const std::string& path, int error)
    : path_(path), message_(fmt::format("cannot read {}: {}", path, std::strerror(error))) {}

FileContents ReadFile(const std::string& path, std::size_t largest) {
  using enum FileContents::Status;
  const auto unreadable = [] { return FileContents{kUnreadable, "", errno}; };
  if (!MayOpen(path)) return unreadable();
  // Without O_NONBLOCK opening a pipe would wait for a writer.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!file.IsOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return {kMissing};
    // A socket, a device without a driver or a loop of links: nothing that the game's writes leave.
    if (errno == ENXIO || errno == ENODEV || errno == ELOOP) return {kNotAFile};
    return unreadable();
  }
  struct stat status {};
  if (fstat(file.Number(), &status) != 0) return unreadable();
  if (!S_ISREG(status.st_mode)) return {kNotAFile};
  if (static_cast<std::uintmax_t>(status.st_size) > largest) return {kTooLarge};
  std::string bytes;
  if (!file.ReadAll(bytes, largest)) return unreadable();
  if (bytes.size() > largest) return {kTooLarge};
  return {kRead, std::move(bytes)};
}

bool ReplaceFile(const std::string& path, std::string_view bytes, int mode) {
  const std::string folder = fs::path(path).parent_path();
  const std::string draft = path + ".new";
  CreateFolders(folder);
  // One left by a crash may have a wider mode; a folder there would fail every write to come.
  if (unlink(draft.c_str()) != 0 && (errno == EISDIR || errno == EPERM)) SetAside(draft);

  const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL, mode);
  const bool replaced = file.IsOpen() &&                                          //
                        Allowed(WriteStep::kWrite, path) && file.Write(bytes) &&  //
                        Allowed(WriteStep::kFlush, path) && file.Flush() &&       //
                        Allowed(WriteStep::kRename, path) && rename(draft.c_str(), path.c_str()) == 0;
  if (!replaced) {
    Log("Cannot write {}: {}", path, std::strerror(errno));
    unlink(draft.c_str());
    return false;
  }
  Descriptor(folder, O_RDONLY | O_DIRECTORY).Flush();  // makes the rename itself outlast a power cut
  return true;
}

std::string SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // A dangling link is something too: it must not be renamed over.
  for (int copy = 2; PathExists(aside); ++copy) aside = fmt::format("{}.damaged-{}", path, copy);
  if (!MovePath(path, aside)) return "";
  Log("{} is damaged and was set aside as {}", path, aside);
  return aside;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool PathExists(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

bool FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool CreateFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return !error;
}

bool MovePath(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str()) == 0;
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

bool DeleteFolder(const std::string& path) {
  // With a trailing "/" the name of a link would mean its target.
  const std::string folder = path.substr(0, path.find_last_not_of('/') + 1);
  return DeleteBelow(AT_FDCWD, folder.c_str());
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (FileExists(entry->path())) files.push_back(entry->path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

std::string ExecutableFolder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? "." : executable.parent_path();
}

ReadFault::ReadFault(Predicate fails) {
  const std::lock_guard lock(faultMutex);
  readFault = std::move(fails);
}

ReadFault::~ReadFault() {
  const std::lock_guard lock(faultMutex);
  readFault = nullptr;
}

WriteFault::WriteFault(Predicate fails) {
  const std::lock_guard lock(faultMutex);
  fault = std::move(fails);
}

WriteFault::WriteFault(WriteStep step)
    : WriteFault([step](WriteStep current, const std::string&) { return current == step; }) {}

WriteFault::~WriteFault() {
  const std::lock_guard lock(faultMutex);
  fault = nullptr;
}

}  // namespace zorvas::platform

#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// File helpers. Paths are strings with "/" between folders, and nothing here throws.
namespace zorvas::platform {

struct FileContents {
  // kUnreadable: it is there but may not be read, as with a lack of permission. kNotAFile: a folder, a device
  // or a pipe. kTooLarge: beyond the size asked for.
  enum class Status { kRead, kMissing, kUnreadable, kNotAFile, kTooLarge };

  Status status = Status::kMissing;
  std::string bytes;
  // What the system said, when it is kUnreadable.
  int error = 0;

  bool Missing() const { return status == Status::kMissing; }
  // Not a file that the game's own writes could have left.
  bool Strange() const { return status == Status::kNotAFile || status == Status::kTooLarge; }
  explicit operator bool() const { return status == Status::kRead; }
};

// A file of the player's that is there but may not be read. It ends the run with this one line, since the
// player can mend the permissions and a fresh file in its place would hide theirs. It is no runtime_error,
// so that nothing that recovers from those recovers from this.
class UnreadableFile : public std::exception {
 public:
  UnreadableFile(const std::string& path, int error);
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::string message_;
};

inline constexpr std::size_t kNoSizeLimit = std::size_t(-1);
// Far beyond any file of the player's or any configuration: a full save is some 15 KB.
inline constexpr std::size_t kLargestStoredFile = 1 << 20;

// Reads only regular files, and none larger than `largest`, whose bytes it never holds.
FileContents ReadFile(const std::string& path, std::size_t largest = kNoSizeLimit);

inline constexpr int kOrdinaryFileMode = 0644;
inline constexpr int kPrivateFileMode = 0600;

// Writes beside `path`, flushes and renames, creating missing folders. On failure the old file is untouched.
bool ReplaceFile(const std::string& path, std::string_view bytes, int mode = kOrdinaryFileMode);

// Renames a damaged file to an unused "<path>.damaged[-N]" and returns that path; empty on failure.
std::string SetAside(const std::string& path);

bool FileExists(const std::string& path);
// Anything at all is there, a broken link too.
bool PathExists(const std::string& path);
bool FolderExists(const std::string& path);
bool CreateFolders(const std::string& path);
bool MovePath(const std::string& from, const std::string& to);

// Both are true when the path is gone afterwards. Links are removed, never followed.
bool DeleteFile(const std::string& path);
bool DeleteFolder(const std::string& path);

// Every file below `folder`, relative to it and sorted.
std::vector<std::string> ListFiles(const std::string& folder);

// Without a trailing "/".
std::string ExecutableFolder();

// While one exists, opening a file for which `fails` says so fails as it would without permission.
class ReadFault {
 public:
  using Predicate = std::function<bool(const std::string& path)>;

  explicit ReadFault(Predicate fails);
  ~ReadFault();
  ReadFault(const ReadFault&) = delete;
  ReadFault& operator=(const ReadFault&) = delete;
};

enum class WriteStep { kWrite, kFlush, kRename };

// While one exists, every step of ReplaceFile for which `fails` says so fails as it would on a full disk.
class WriteFault {
 public:
  using Predicate = std::function<bool(WriteStep step, const std::string& path)>;

  explicit WriteFault(Predicate fails);
  explicit WriteFault(WriteStep step);
  ~WriteFault();
  WriteFault(const WriteFault&) = delete;
  WriteFault& operator=(const WriteFault&) = delete;
};

}  // namespace zorvas::platform

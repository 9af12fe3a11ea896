#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// File helpers. Paths are strings with "/" between folders, and nothing here throws.
namespace zorvas::platform {

struct FileContents {
  enum class Status { kRead, kMissing, kUnreadable };

  Status status = Status::kMissing;
  std::string bytes;

  bool Missing() const { return status == Status::kMissing; }
  explicit operator bool() const { return status == Status::kRead; }
};

FileContents ReadFile(const std::string& path);

inline constexpr int kOrdinaryFileMode = 0644;
inline constexpr int kPrivateFileMode = 0600;

// Writes beside `path`, flushes and renames, creating missing folders. On failure the old file is untouched.
bool ReplaceFile(const std::string& path, std::string_view bytes, int mode = kOrdinaryFileMode);

// Renames a damaged file to an unused "<path>.damaged[-N]" and returns that path; empty on failure.
std::string SetAside(const std::string& path);

bool FileExists(const std::string& path);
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

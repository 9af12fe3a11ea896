#include "platform/kept_file.h"

#include "platform/log.h"

namespace zorvas::platform {

KeptFile::KeptFile(std::string path, Understood understood, int mode)
    : path_(std::move(path)), understood_(std::move(understood)), mode_(mode) {}

std::optional<std::string> KeptFile::Load() {
  const FileContents file = ReadFile(path_, kLargestStoredFile);
  if (file.status == FileContents::Status::kUnreadable) throw UnreadableFile(path_, file.error);
  mayWrite_ = true;
  if (file.Missing())
    return Restore(LoadCopy());  // a crash between setting aside and putting the copy in place
  switch (file ? understood_(file.bytes) : Verdict::kUnusable) {
    case Verdict::kWhole: KeepCopy(file.bytes); return file.bytes;
    case Verdict::kMended: return file.bytes;
    case Verdict::kNotAsWritten: {
      std::optional<std::string> copy = LoadCopy();
      if (!copy) return file.bytes;  // perhaps from before a key was added
      Log("{} is not as the game writes it", path_);
      return SetAsideFor(std::move(copy));
    }
    case Verdict::kUnusable:
      if (file.Strange()) Log("{} is not a file of the game's, or too large to be one", path_);
      return SetAsideFor(LoadCopy());
  }
  return std::nullopt;
}

std::optional<std::string> KeptFile::SetAsideFor(std::optional<std::string> copy) {
  // A file that cannot be moved away must not be written over either.
  mayWrite_ = !SetAside(path_).empty();
  return mayWrite_ ? Restore(std::move(copy)) : std::nullopt;
}

std::optional<std::string> KeptFile::Restore(std::optional<std::string> copy) {
  if (copy) {
    Log("{} is read from its last good copy", path_);
    ReplaceFile(path_, *copy, mode_);
  }
  return copy;
}

std::optional<std::string> KeptFile::LoadCopy() {
  const FileContents copy = ReadFile(CopyPath(), kLargestStoredFile);
  // Starting afresh would write over the one good copy.
  if (copy.status == FileContents::Status::kUnreadable) throw UnreadableFile(CopyPath(), copy.error);
  if (copy && understood_(copy.bytes) == Verdict::kWhole) return copy.bytes;
  // Damage since it was checked, or another program's doing.
  if (!copy.Missing()) SetAside(CopyPath());
  return std::nullopt;
}

void KeptFile::KeepCopy(const std::string& text) const {
  const FileContents copy = ReadFile(CopyPath(), kLargestStoredFile);
  if (copy && copy.bytes == text) return;
  if (!ReplaceFile(CopyPath(), text, mode_)) Log("The last good copy of {} is not updated", path_);
}

bool KeptFile::Write(std::string_view text, const std::function<void()>& inPlace) const {
  if (!mayWrite_) {
    Log("Not writing over {}, which has not been read", path_);
    return false;
  }
  if (!ReplaceFile(path_, text, mode_)) return false;
  if (inPlace) inPlace();
  // Only what the disk gives back is trusted as the copy.
  const FileContents back = ReadFile(path_, kLargestStoredFile);
  if (back && back.bytes == text && understood_(back.bytes) == Verdict::kWhole) {
    KeepCopy(back.bytes);
  } else {
    Log("{} does not read back as written", path_);
  }
  return true;
}

bool KeptFile::Delete() {
  mayWrite_ = true;
  // The copy first, or a crash in between would bring back what was deleted.
  const bool deleted = DeleteFile(CopyPath());
  return DeleteFile(path_) && deleted;
}

}  // namespace zorvas::platform

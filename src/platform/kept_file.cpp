#include "platform/kept_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "platform/log.h"

namespace zorvas::platform {
namespace {

using enum KeptFile::Verdict;
using Reading = KeptFile::Reading;

// A link, a folder or a pipe: nothing that the game's writes leave at a name of its own, whatever a link
// leads to.
bool OddThingAt(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// Both lack the same keys and hold nothing of another type: one version, written before those keys existed.
bool SameVersion(const Reading& file, const Reading& copy) {
  return copy.verdict == kNotAsWritten && file.mistyped.empty() && copy.mistyped.empty() &&
         file.lacking == copy.lacking;
}

// The copy lacks nothing that the file has and holds nothing of another type, where the file falls short
// of it: a key that only the file lacks, or a value of another type, is damage.
bool CopyIsNearer(const Reading& file, const Reading& copy) {
  if (copy.verdict == kWhole) return true;
  return copy.verdict == kNotAsWritten && copy.mistyped.empty() &&
         std::ranges::includes(file.lacking, copy.lacking) &&
         (file.lacking.size() > copy.lacking.size() || !file.mistyped.empty());
}

}  // namespace

KeptFile::KeptFile(std::string path, Understood understood, int mode)
    : path_(std::move(path)), understood_(std::move(understood)), mode_(mode) {}

std::optional<std::string> KeptFile::Load(bool held) {
  held_ = held;
  const FileContents file = ReadFile(path_, kLargestStoredFile);
  if (file.status == FileContents::Status::kUnreadable) throw UnreadableFile(path_, file.error);
  mayWrite_ = true;
  const auto textOf = [](std::optional<Copy> copy) {
    return copy ? std::optional(std::move(copy->text)) : std::nullopt;
  };
  if (file.Missing())
    return Restore(textOf(LoadCopy()));  // a crash between setting aside and putting the copy in place
  const Reading reading = file ? understood_(file.bytes) : Reading{};
  switch (reading.verdict) {
    case kWhole: Later([this, text = file.bytes] { KeepCopy(text); }); return file.bytes;
    case kMended: return file.bytes;
    case kNotAsWritten: {
      std::optional<Copy> copy = LoadCopy();
      if (copy && CopyIsNearer(reading, copy->reading)) {
        Log("{} is not as the game writes it", path_);
        return SetAsideFor(std::move(copy->text));
      }
      // Perhaps from before a key was added, as a copy that lacks the same keys is too.
      if (copy && !SameVersion(reading, copy->reading)) Later([this] { SetAsideCopy(); });
      return file.bytes;
    }
    case kUnusable:
      if (file.Strange()) Log("{} is not a file of the game's, or too large to be one", path_);
      // A copy that is not whole either is still read rather than nothing, as a file without one would be.
      return SetAsideFor(textOf(LoadCopy()));
  }
  return std::nullopt;
}

std::optional<std::string> KeptFile::SetAsideFor(std::optional<std::string> copy) {
  // A file that cannot be moved away must not be written over either.
  mayWrite_ = false;
  Later([this, copy] {
    mayWrite_ = !SetAside(path_).empty();
    if (mayWrite_) Restore(copy);
  });
  // Held, the copy is read before it is known whether the file moves; nothing is written over it until then.
  return held_ || mayWrite_ ? copy : std::nullopt;
}

std::optional<std::string> KeptFile::Restore(std::optional<std::string> copy) {
  if (copy) {
    Log("{} is read from its last good copy", path_);
    Later([this, text = *copy] { ReplaceFile(path_, text, mode_); });
  }
  return copy;
}

void KeptFile::Later(std::function<void()> step) {
  if (held_) {
    pending_.push_back(std::move(step));
  } else {
    step();
  }
}

void KeptFile::Settle() {
  held_ = false;
  for (const auto& step : std::exchange(pending_, {})) step();
}

std::optional<KeptFile::Copy> KeptFile::LoadCopy() {
  if (OddThingAt(CopyPath())) {
    Later([this] { SetAsideCopy(); });
    return std::nullopt;
  }
  const FileContents copy = ReadFile(CopyPath(), kLargestStoredFile);
  // Starting afresh would write over the one good copy.
  if (copy.status == FileContents::Status::kUnreadable) throw UnreadableFile(CopyPath(), copy.error);
  if (copy) {
    Reading reading = understood_(copy.bytes);
    if (reading.verdict != kUnusable) return Copy{copy.bytes, std::move(reading)};
  }
  // Damage since it was checked, or another program's doing.
  if (!copy.Missing()) Later([this] { SetAsideCopy(); });
  return std::nullopt;
}

void KeptFile::SetAsideCopy() const { SetAside(CopyPath()); }

void KeptFile::KeepCopy(const std::string& text) const {
  // Nothing could replace a folder there, and a link is not written through.
  if (OddThingAt(CopyPath())) {
    SetAsideCopy();
  } else if (const FileContents copy = ReadFile(CopyPath(), kLargestStoredFile); copy && copy.bytes == text) {
    return;
  }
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
  if (back && back.bytes == text && understood_(back.bytes).verdict == kWhole) {
    KeepCopy(back.bytes);
  } else {
    Log("{} does not read back as written", path_);
  }
  return true;
}

bool KeptFile::Delete() {
  mayWrite_ = true;
  // What cannot be unlinked, a folder, is moved out of the way instead. The copy first, or a crash in between
  // would bring back what was deleted.
  const auto remove = [](const std::string& path) { return DeleteFile(path) || !SetAside(path).empty(); };
  const bool deleted = remove(CopyPath());
  return remove(path_) && deleted;
}

}  // namespace zorvas::platform

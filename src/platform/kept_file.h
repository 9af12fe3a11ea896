#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace zorvas::platform {

// A file of the player's, kept beside "<path>.last-good": a copy of the last version that was read back
// whole and understood without mending. A damaged file then costs at most what was written since that copy.
class KeptFile {
 public:
  // Whether its reader can use a text, and whether it had to mend it first. kNotAsWritten: usable, but not
  // as the game writes it (a key is missing, or holds a value of another type), so that reading it would
  // fall back to defaults; a whole copy is likelier to be the player's.
  enum class Verdict { kUnusable, kNotAsWritten, kMended, kWhole };
  struct Reading {
    Verdict verdict = Verdict::kUnusable;
    // Of a text kNotAsWritten: where it lacks a key, and where it holds a value of another type.
    std::set<std::string> lacking;
    std::set<std::string> mistyped;
  };
  using Understood = std::function<Reading(const std::string& text)>;

  KeptFile(std::string path, Understood understood, int mode);

  // The text of the file, or of the last good copy when the file is missing, damaged, too large, not a file
  // at all, or not as written where the copy is nearer to it. A copy that is not whole itself is read as it
  // stands when the file is missing or damaged, and left in place beside a file that lacks the same keys
  // (both written before those keys existed). What is not used is set aside, and the copy put in the file's
  // place. Nothing when there is neither. Throws UnreadableFile, touching nothing more, when the file, or the
  // copy that it needs, may not be read. When `held`, what is set aside, put in place or kept as the copy
  // waits for Settle(), so that a start refused before then leaves the files as they were.
  std::optional<std::string> Load(bool held = false);
  // Does what a held Load() left for later.
  void Settle();
  // Replaces the file, calls `inPlace`, and replaces the copy too once the file reads back as written. False
  // when the file could not be written, or was not loaded first.
  bool Write(std::string_view text, const std::function<void()>& inPlace = {}) const;
  // Both are gone afterwards, and what is written next is kept whatever the file was.
  bool Delete();

  const std::string& Path() const { return path_; }
  std::string CopyPath() const { return path_ + ".last-good"; }

 private:
  struct Copy {
    std::string text;
    Reading reading;
  };

  // The copy, when there is one, is put in the file's place.
  std::optional<std::string> Restore(std::optional<std::string> copy);
  std::optional<std::string> SetAsideFor(std::optional<std::string> copy);
  std::optional<Copy> LoadCopy();
  void SetAsideCopy() const;
  void KeepCopy(const std::string& text) const;
  // Now, or at Settle() when held.
  void Later(std::function<void()> step);

  std::string path_;
  Understood understood_;
  int mode_;
  bool mayWrite_ = false;
  bool held_ = false;
  std::vector<std::function<void()>> pending_;
};

}  // namespace zorvas::platform

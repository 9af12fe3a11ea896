#include "model/save/save_file.h"

#include "model/save/save_format.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zorvas {

bool SaveFile::Load(GAME_DATA& data) {
  const platform::FileContents file = platform::ReadFile(path_);
  mayWrite_ = file || file.Missing();
  if (!mayWrite_) Log("The save file {} cannot be read", path_);
  if (!file) return false;

  if (ReadSaveText(file.bytes, data)) return true;
  const std::string aside = platform::SetAside(path_);
  mayWrite_ = !aside.empty();
  Log("The save file is damaged; it is kept as {}", mayWrite_ ? aside : path_);
  return false;
}

void SaveFile::Write(const GAME_DATA& data) const {
  if (!mayWrite_) {
    Log("Not saving over {}, which has not been read", path_);
    return;
  }
  const std::string text = ToSaveText(data);
  if (platform::ReplaceFile(path_, text)) {
    Log("Saved Data {}", text);
  } else {
    Log("Saving to {} failed", path_);
  }
}

void SaveFile::Delete() {
  mayWrite_ = true;
  if (!platform::DeleteFile(path_)) Log("Deleting {} failed", path_);
}

}  // namespace zorvas

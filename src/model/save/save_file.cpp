#include "model/save/save_file.h"

#include "model/save/save_format.h"
#include "model/signals.h"
#include "platform/log.h"

namespace zorvas {

SaveFile::SaveFile(std::string path)
    : file_(std::move(path), platform::JsonObjectVerdict, platform::kOrdinaryFileMode) {}

bool SaveFile::Load(GAME_DATA& data) {
  const std::optional<std::string> text = file_.Load();
  return text && ReadSaveText(*text, data);
}

void SaveFile::Write(const GAME_DATA& data) const {
  const std::string text = ToSaveText(data);
  // Logged as soon as it is in place, since a crash may come before the copy.
  if (!file_.Write(text, [&text] { Log("Saved Data {}", text); })) {
    Log("Saving to {} failed", file_.Path());
    Signals().saveFailed();
  }
}

void SaveFile::Delete() {
  if (!file_.Delete()) Log("Deleting {} failed", file_.Path());
}

}  // namespace zorvas

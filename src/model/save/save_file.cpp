#include "model/save/save_file.h"

#include <algorithm>

#include "model/save/save_format.h"
#include "model/signals.h"
#include "platform/log.h"
#include "platform/stored_json.h"

namespace zorvas {

namespace {

using Json = nlohmann::json;

// Whether `found` has every key of `expected`, as deep as the two have the same shape.
bool HoldsEveryKey(const Json& expected, const Json& found) {
  if (expected.is_object() && found.is_object()) {
    for (const auto& [key, value] : expected.items()) {
      const auto at = found.find(key);
      if (at == found.end() || !HoldsEveryKey(value, *at)) return false;
    }
  } else if (expected.is_array() && found.is_array()) {
    for (std::size_t i = 0; i < std::min(expected.size(), found.size()); ++i) {
      if (!HoldsEveryKey(expected[i], found[i])) return false;
    }
  }
  return true;
}

}  // namespace

SaveFile::SaveFile(std::string path)
    : file_(
          std::move(path), [this](const std::string& text) { return Judge(text); },
          platform::kOrdinaryFileMode) {}

platform::KeptFile::Verdict SaveFile::Judge(const std::string& text) const {
  using enum platform::KeptFile::Verdict;
  int mends = 0;
  const Json root = platform::ParseStoredJson(text, "", &mends);
  if (!root.is_object()) return kUnusable;
  if (!HoldsEveryKey(Json::parse(written_, nullptr, false), root)) return kIncomplete;
  return mends > 0 ? kMended : kWhole;
}

bool SaveFile::Load(GAME_DATA& data) {
  written_ = ToSaveText(data);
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

#include "model/progress/purchase.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <string>

#include "model/progress/game_data.h"
#include "model/progress/save_fingerprint.h"
#include "model/save/save_format.h"
#include "model/stored.h"
#include "platform/bounded_json.h"
#include "platform/host.h"

namespace zorvas {
namespace {

using Json = nlohmann::json;

constexpr char kStoredKey[] = "PurchaseUnsaved";

struct Unsaved {
  uint64_t replacedSave = 0;
  // Each setting that the purchase changed, as it was; null for one that was absent.
  Json before = Json::object();
};

platform::FileContents ReadSave() {
  return platform::ReadFile(DataPath(kSaveFileName), platform::kLargestStoredFile);
}

// Absent when nothing waits, or when what is stored is not as written.
std::optional<Unsaved> ReadUnsaved() {
  const Json stored = platform::ParseJson(Settings().GetString(kStoredKey));
  if (!stored.is_object()) return std::nullopt;
  const auto replaced = stored.find("replaces");
  const auto before = stored.find("before");
  if (replaced == stored.end() || !replaced->is_string() || before == stored.end() || !before->is_object())
    return std::nullopt;
  // A value that no setting could have held was never written here: nothing of such an entry is put back.
  for (const auto& [key, value] : before->items()) {
    if (!value.is_null() && !Settings().Fits(key, value)) return std::nullopt;
  }
  Unsaved unsaved{.before = *before};
  const std::string mark = replaced->get<std::string>();
  const char* const end = mark.data() + mark.size();
  if (mark.empty() || std::from_chars(mark.data(), end, unsaved.replacedSave, 16).ptr != end)
    return std::nullopt;
  return unsaved;
}

void PutBack(const Json& before) {
  platform::SettingsStore& store = Settings();
  for (const auto& [key, value] : before.items()) store.Restore(key, value);
}

// The old values of what `change` does to the settings, added to those of an earlier purchase that waits on
// the same save file; the earlier one's are the older.
Json OldValues(const Json& before, const Json& after, const uint64_t replacedSave) {
  const std::optional<Unsaved> earlier = ReadUnsaved();
  Json old = earlier && earlier->replacedSave == replacedSave ? earlier->before : Json::object();
  for (const auto& [key, value] : before.items()) {
    if (key != kStoredKey && !old.contains(key) && (!after.contains(key) || after[key] != value))
      old[key] = value;
  }
  for (const auto& [key, value] : after.items()) {
    if (key != kStoredKey && !old.contains(key) && !before.contains(key)) old[key] = nullptr;
  }
  return old;
}

std::string Stored(const uint64_t replacedSave, const Json& before) {
  return Json{{"replaces", fmt::format("{:016x}", replacedSave)}, {"before", before}}.dump();
}

}  // namespace

bool MakePurchase(const std::function<void()>& change) {
  GameData& progress = GameData::Instance();
  platform::SettingsStore& store = Settings();
  // A save that cannot be written would lose the purchase at the next start, after the player was shown it:
  // so the save is written first, and a failure refuses the purchase with nothing of it made.
  if (!progress.saveData()) return false;
  const uint64_t replacedSave = FingerprintOf(ReadSave());
  // Settings that cannot be written could never hold what ends an offer or marks a thing bought, nor the
  // old values: a purchase made then would reach the next save without them. So the settings are written
  // before anything is changed, and a failure refuses the purchase. What waits on this save stays.
  const std::optional<Unsaved> earlier = ReadUnsaved();
  const bool placed = !earlier || earlier->replacedSave != replacedSave;
  if (placed) store.SetString(kStoredKey, Stored(replacedSave, Json::object()));
  if (!store.Save()) return false;
  const Json before = store.Values();
  {
    const StoreBatch batch;
    change();
    // Nothing for the save to hold: the settings alone are the purchase.
    if (Fingerprint(ToSaveText(progress.Records())) == replacedSave) {
      if (placed) store.DeleteKey(kStoredKey);
      return true;
    }
    store.SetString(kStoredKey, Stored(replacedSave, OldValues(before, store.Values(), replacedSave)));
  }
  // Until the old values are on the disk, no save may hold what the purchase grants or costs.
  if (!store.Save()) return true;
  progress.saveData();
  if (FingerprintOf(ReadSave()) == replacedSave) return true;
  store.DeleteKey(kStoredKey);
  store.Save();
  return true;
}

void SettleLastPurchase() {
  platform::SettingsStore& store = Settings();
  if (!store.HasKey(kStoredKey)) return;
  const platform::FileContents save = ReadSave();
  // While the save may not be read, the start is refused: everything stays as it is.
  if (!save && !save.Missing()) return;
  const std::optional<Unsaved> unsaved = ReadUnsaved();
  if (unsaved && FingerprintOf(save) == unsaved->replacedSave) PutBack(unsaved->before);
  store.DeleteKey(kStoredKey);
}

}  // namespace zorvas

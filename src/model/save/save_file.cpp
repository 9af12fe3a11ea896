#include "model/save/save_file.h"

#include <algorithm>
#include <cmath>

#include "model/save/save_format.h"
#include "model/signals.h"
#include "platform/log.h"
#include "platform/stored_json.h"

namespace zorvas {

namespace {

using Json = nlohmann::json;

// Whether a value may stand where the game writes `expected`: one of the same type, and a finite number
// where it writes a number (a NaN reads as null, and a number beyond a double as kBeyondDouble).
bool SameKind(const Json& expected, const Json& found) {
  if (expected.is_number())
    return found.is_number() && std::abs(found.get<double>()) < platform::kBeyondDouble;
  return found.type() == expected.type();
}

// Whether `found` has every key of `expected`, each holding a value of the same kind, as deep as `expected`
// goes. Entries of a list past the end of the other are not compared.
bool AsWritten(const Json& expected, const Json& found) {
  if (!SameKind(expected, found)) return false;
  if (expected.is_object()) {
    for (const auto& [key, value] : expected.items()) {
      const auto at = found.find(key);
      if (at == found.end() || !AsWritten(value, *at)) return false;
    }
  } else if (expected.is_array()) {
    for (std::size_t i = 0; i < std::min(expected.size(), found.size()); ++i) {
      if (!AsWritten(expected[i], found[i])) return false;
    }
  }
  return true;
}

// A tree as built, with every recipe in each list so that the entries of any real list are compared too.
std::string ShapeOfEverySave(GAME_DATA data) {
  std::apply([](auto&... area) { ((area.usedRecipeIds = AllOf<RECEIPE_ID>()), ...); }, data.areas);
  return ToSaveText(data);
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
  if (!AsWritten(Json::parse(shape_), root)) return kNotAsWritten;
  return mends > 0 ? kMended : kWhole;
}

bool SaveFile::Load(GAME_DATA& data) {
  shape_ = ShapeOfEverySave(data);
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

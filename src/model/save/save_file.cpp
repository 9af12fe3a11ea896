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

// Where `found` lacks a key of `expected`, or holds a value of another kind under it, as deep as `expected`
// goes, each by its path of keys. Entries of a list past the end of the other are not compared.
void Compare(const Json& expected, const Json& found, const std::string& at,
             platform::KeptFile::Reading& into) {
  if (!SameKind(expected, found)) {
    into.mistyped.insert(at);
  } else if (expected.is_object()) {
    for (const auto& [key, value] : expected.items()) {
      const auto inside = found.find(key);
      const std::string path = at + "/" + key;
      if (inside == found.end()) {
        into.lacking.insert(path);
      } else {
        Compare(value, *inside, path, into);
      }
    }
  } else if (expected.is_array()) {
    for (std::size_t i = 0; i < std::min(expected.size(), found.size()); ++i) {
      Compare(expected[i], found[i], at + "/" + std::to_string(i), into);
    }
  }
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

platform::KeptFile::Reading SaveFile::Judge(const std::string& text) const {
  using enum platform::KeptFile::Verdict;
  int mends = 0;
  const Json root = platform::ParseStoredJson(text, "", &mends);
  platform::KeptFile::Reading reading;
  if (!root.is_object()) return reading;
  Compare(Json::parse(shape_), root, "", reading);
  const bool asWritten = reading.lacking.empty() && reading.mistyped.empty();
  reading.verdict = !asWritten ? kNotAsWritten : mends > 0 ? kMended : kWhole;
  return reading;
}

bool SaveFile::Load(GAME_DATA& data) {
  shape_ = ShapeOfEverySave(data);
  const std::optional<std::string> text = file_.Load();
  return text && ReadSaveText(*text, data);
}

bool SaveFile::Write(const GAME_DATA& data) const {
  const std::string text = ToSaveText(data);
  // Logged as soon as it is in place, since a crash may come before the copy.
  if (file_.Write(text, [&text] { Log("Saved Data {}", text); })) return true;
  Log("Saving to {} failed", file_.Path());
  Signals().saveFailed();
  return false;
}

void SaveFile::Delete() {
  if (!file_.Delete()) Log("Deleting {} failed", file_.Path());
}

}  // namespace zorvas

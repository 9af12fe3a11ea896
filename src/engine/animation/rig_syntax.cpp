/*
 * Parses the small notations used inside rig sources into the rig's own types. Text that does not
 * fit is rejected with an invalid_argument that quotes it, and JSON of the wrong shape throws from
 * the library; the rig reader wraps both with the file and rig. Nothing here knows a rig's
 * parameters, so conditions get their indexes through a callback.
 */
#include "engine/animation/rig_syntax.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace zorvas::rig_syntax {
namespace {

using Property = Rig::Track::Property;

constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"linear", Ease::kLinear}, {"smooth", Ease::kSmooth}, {"in", Ease::kIn},    {"out", Ease::kOut},
    {"back", Ease::kBack},     {"bounce", Ease::kBounce}, {"step", Ease::kStep}};

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"x", Property::kX},         {"y", Property::kY},           {"rotation", Property::kRotation},
    {"scale", Property::kScale}, {"scaleX", Property::kScaleX}, {"scaleY", Property::kScaleY},
    {"alpha", Property::kAlpha}};

[[noreturn]] void Reject(std::string_view what, std::string_view text) {
  throw std::invalid_argument(std::string(what) + " \"" + std::string(text) + '"');
}

auto LookUp(const auto& table, std::string_view name, std::string_view complaint) {
  for (const auto& [key, value] : table) {
    if (key == name) return value;
  }
  Reject(complaint, name);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // Yields at least one piece and keeps empty ones, so "1,,2" gives an empty middle that
  // ReadInteger then rejects.
  for (std::size_t cut; (cut = text.find(separator)) != text.npos;
       text.remove_prefix(cut + separator.size())) {
    pieces.emplace_back(text.substr(0, cut));
  }
  pieces.emplace_back(text);
  return pieces;
}

int ReadInteger(std::string_view text, int base = 10) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
  // The number must use up the whole text: "12x" fails although 12 could be read.
  if (error != std::errc() || end != text.end()) Reject("bad number", text);
  return value;
}

std::vector<Condition::Range> ReadRanges(std::string_view comparison, std::string_view values) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  // Ranges include both ends, so a strict comparison shifts the bound by one: "<5" runs up to 4.
  if (comparison == "<") return {{kLowest, ReadInteger(values) - 1}};
  if (comparison == "<=") return {{kLowest, ReadInteger(values)}};
  if (comparison == ">") return {{ReadInteger(values) + 1, kHighest}};
  if (comparison == ">=") return {{ReadInteger(values), kHighest}};
  if (comparison != "=" && comparison != "!=") Reject("unknown comparison", comparison);

  std::vector<Condition::Range> ranges;
  for (const std::string& range : Split(values, ",")) {
    // A lone number is both the first and the last piece: "3" becomes 3 to 3, "3..5" becomes 3 to
    // 5. For "!=" the caller records the negation.
    const auto ends = Split(range, "..");
    ranges.push_back({ReadInteger(ends.front()), ReadInteger(ends.back())});
  }
  return ranges;
}

}  // namespace

void AllowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
  // Without this check a misspelt key would pass as an absent one and silently get its default.
  for (const auto& item : object.items()) {
    if (std::ranges::find(keys, item.key()) == keys.end()) Reject("unknown key", item.key());
  }
}

Vec2 ReadPair(const Json& object, const char* key, Vec2 absent) {
  if (!object.contains(key)) return absent;
  const Json& pair = object[key];
  // A single number fills both halves, so a scale of 2 means {2, 2}.
  return pair.is_array() ? Vec2{pair.at(0), pair.at(1)} : Vec2{pair, pair};
}

Color ReadColor(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') Reject("bad colour", text);
  return Color::Hex(static_cast<std::uint32_t>(ReadInteger(text.substr(1), 16)));
}

Condition ReadCondition(std::string_view text, const std::function<int(const std::string&)>& parameterIndex) {
  Condition condition;
  if (text.empty()) return condition;
  for (std::string term : Split(text, "&")) {
    std::erase(term, ' ');
    const std::size_t sign = term.find_first_of("=!<>");
    const std::size_t values = term.find_first_not_of("=!<>", sign);
    // A term with no comparison sign leaves both searches at npos, so this one test catches a
    // missing sign as well as a missing value.
    if (values == term.npos) Reject("bad condition", text);
    const std::string comparison = term.substr(sign, values - sign);
    condition.terms.push_back({parameterIndex(term.substr(0, sign)),
                               comparison == "!=", ReadRanges(comparison, term.substr(values))});
  }
  return condition;
}

Property ReadProperty(std::string_view name) { return LookUp(kProperties, name, "unknown property"); }

std::vector<Rig::Key> ReadKeys(const Json& keys) {
  std::vector<Rig::Key> read;
  for (const Json& key : keys) {
    // The ease shapes the way into its key, so ValueAt does not use the one on the first key.
    const Ease ease =
        key.size() > 2 ? LookUp(kEases, key[2].get<std::string>(), "unknown ease") : Ease::kSmooth;
    read.push_back({key.at(0), key.at(1), ease});
  }
  // ValueAt needs at least one key and times that do not fall. Equal times pass and make a jump:
  // values 0 and 5, both at time 1, switch there at once.
  if (read.empty() || !std::ranges::is_sorted(read, {}, &Rig::Key::time))
    Reject("keys out of order in", keys.dump());
  return read;
}

}  // namespace zorvas::rig_syntax

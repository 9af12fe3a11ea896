/*
 * Builds the flat rig that an animator plays out of JSON sources. ReadRig calls Include for the
 * root, which merges the source with the rig it is like and then adds parameters, clips, parts and
 * tracks in that order, since each stage looks up indexes made by earlier ones. A part that nests
 * a rig calls Include again, which appends to the same lists. The scope travels by value, so names
 * that a nested rig adds to it do not leak back to its host.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/animation/rig.h"
#include "engine/animation/rig_syntax.h"
#include "engine/content/content.h"

namespace zorvas {
namespace {

using namespace rig_syntax;

// Deeper than this, rigs are taken to contain each other.
constexpr int kDeepestNesting = 8;

// Knows only the complaint; when it is thrown inside Include's try block, the file and the rig are
// added there.
void Require(bool holds, std::string_view complaint, std::string_view name) {
  if (!holds) throw std::invalid_argument(fmt::format("{} \"{}\"", complaint, name));
}

void ReplaceInStrings(Json& json, const std::string& from, const std::string& to) {
  if (json.is_structured()) {
    for (Json& item : json) ReplaceInStrings(item, from, to);
  } else if (json.is_string()) {
    auto& text = json.get_ref<std::string&>();
    // Swaps only the first match in each string. Object keys stay as they are, since the loop
    // visits values.
    if (const std::size_t at = text.find(from); at != text.npos) text.replace(at, from.size(), to);
  }
}

// Unfolds one rig, with those it is like and those nested in it, into flat lists.
class RigReader {
 public:
  RigReader(Content& content, Rig& rig) : content_(content), rig_(rig) {}

  // What the names inside one rig's source stand for in the unfolded rig.
  struct Scope {
    std::map<std::string, int> parameters;
    std::map<std::string, int> clips;
    int depth = 0;
  };

  void Include(const std::string& name, int parent, Scope scope) {
    // The root gets depth 1 and the eighth level fails, so a rig that contains itself ends in an
    // error instead of endless recursion.
    Require(++scope.depth < kDeepestNesting, "endless nesting of", name);
    const Content::RigSource source = content_.FindRigSource(name);
    try {
      const Json json = WithLikeness(*source.json, scope.depth);
      for (const auto& parameter : json["parameters"].items()) {
        // A name already in scope was fed by the host's "with" or declared further out, and that
        // binding wins over this rig's own initial value.
        if (scope.parameters.contains(parameter.key())) continue;
        scope.parameters[parameter.key()] = Declare(parameter.key(), parameter.value());
      }
      for (const auto& clip : json["clips"].items()) AddClip(clip.key(), clip.value(), scope);
      // Tracks are matched against parts from here on. A nested rig's clips thus cannot move a
      // host part of the same name, while the host's clips, whose tracks come after all its parts,
      // can move nested ones.
      const std::size_t firstPart = rig_.parts.size();
      for (const Json& part : json["parts"]) AddPart(part, parent, scope);
      for (const auto& clip : json["clips"].items())
        AddTracks(clip.value(), scope.clips[clip.key()], firstPart);
    } catch (const std::exception& error) {
      throw ContentError(fmt::format("{}: rig \"{}\": {}", source.file, name, error.what()));
    }
  }

 private:
  // Own parameters and clips replace inherited ones of the same name, while own parts are appended
  // and so drawn after the inherited ones. The three base entries exist even if the source omits
  // them, and Include relies on that when it indexes them.
  Json WithLikeness(const Json& own, int depth) {
    AllowOnly(own, {"like", "replace", "parameters", "parts", "clips"});
    Json json = {{"parameters", Json::object()}, {"parts", Json::array()}, {"clips", Json::object()}};
    if (own.contains("like")) {
      Require(depth < kDeepestNesting, "endless likeness to", own["like"].get<std::string>());
      json = WithLikeness(*content_.FindRigSource(own["like"]).json, depth + 1);
      const Json swaps = own.value("replace", Json::object());
      // Runs before the own parts are appended, so their text is left alone. Swaps build on each
      // other: a later one also sees what an earlier one wrote.
      for (const auto& swap : swaps.items()) ReplaceInStrings(json["parts"], swap.key(), swap.value());
    }
    json["parameters"].update(own.value("parameters", Json::object()));
    json["clips"].update(own.value("clips", Json::object()));
    for (const Json& part : own.value("parts", Json::array())) json["parts"].push_back(part);
    return json;
  }

  // Nested rigs share parameters by name; a nameless one is a constant.
  int Declare(const std::string& name, int initial) {
    // When two sibling rigs declare the same name, the first one's initial value stays. Constants
    // must skip the lookup, or they would all land in the first nameless slot.
    if (const int known = rig_.FindParameter(name); known >= 0 && !name.empty()) return known;
    rig_.parameters.push_back({name, initial});
    return static_cast<int>(rig_.parameters.size()) - 1;
  }

  int ParameterIndex(const std::string& name, const Scope& scope) const {
    const auto own = scope.parameters.find(name);
    // The scope comes first so that "with" can redirect a name. The fallback reaches parameters
    // that another nested rig has declared by now.
    const int index = own != scope.parameters.end() ? own->second : rig_.FindParameter(name);
    Require(index >= 0, "undeclared parameter", name);
    return index;
  }

  Condition When(const Json& json, const Scope& scope) const {
    return ReadCondition(json.value("when", ""),
                         [&](const std::string& name) { return ParameterIndex(name, scope); });
  }

  void AddClip(const std::string& name, const Json& json, Scope& scope) {
    AllowOnly(json, {"length", "when", "trigger", "layer", "loop", "hold", "follow", "tracks", "events"});
    Rig::Clip clip{.name = name,
                   .trigger = json.value("trigger", ""),
                   .layer = json.value("layer", ""),
                   .when = When(json, scope),
                   .length = json.value("length", 0.f),
                   .loop = json.value("loop", false),
                   .hold = json.value("hold", false)};
    if (json.contains("follow")) {
      // The parameter takes the place of the clock, and such a clip counts as held whatever its
      // own "hold" says.
      clip.follows = ParameterIndex(json["follow"], scope);
      clip.hold = true;
    }
    // Looping wraps the time with fmod, which gives NaN for a length of 0.
    Require(clip.length > 0, "no length in clip", name);
    for (const Json& event : json.value("events", Json::array())) {
      clip.events.push_back({event.at(0), event.at(1)});
      Require(clip.events.back().time <= clip.length, "event after the end of clip", name);
    }
    // Stable, so events at the same time keep the order of the source.
    std::ranges::stable_sort(clip.events, {}, &Rig::Event::time);
    scope.clips[name] = static_cast<int>(rig_.clips.size());
    rig_.clips.push_back(std::move(clip));
  }

  void AddTracks(const Json& clip, int clipIndex, std::size_t firstPart) {
    const Json tracks = clip.value("tracks", Json::object());
    for (const auto& track : tracks.items()) {
      // Splits at the last dot, so a part name may contain dots itself: "arm.left.x" moves x of
      // "arm.left".
      const std::size_t dot = track.key().rfind('.');
      bool used = false;
      for (std::size_t part = firstPart; part < rig_.parts.size(); ++part) {
        if (rig_.parts[part].name != track.key().substr(0, dot)) continue;
        // Parts that share the name share one track. The index is the one the track takes when it
        // is pushed after the loop, so nothing may be added to the tracks in between.
        rig_.parts[part].tracks.push_back(static_cast<int>(rig_.tracks.size()));
        used = true;
      }
      Require(used, "no part for track", track.key());
      rig_.tracks.push_back({clipIndex, ReadProperty(track.key().substr(dot + 1)), ReadKeys(track.value())});
    }
  }

  void AddPart(const Json& json, int parent, const Scope& scope) {
    AllowOnly(json, {"name", "sprite", "at", "rotation", "scale", "alpha", "tint", "when", "rig", "with",
                     "particles", "parts"});
    Rig::Part part{.name = json.value("name", ""),
                   .parent = parent,
                   .at = ReadPair(json, "at", {}),
                   .scale = ReadPair(json, "scale", {1, 1}),
                   .rotation = json.value("rotation", 0.f),
                   .tint = ReadColor(json.value("tint", "#ffffff")).WithAlpha(json.value("alpha", 1.f)),
                   .when = When(json, scope)};
    if (json.contains("sprite")) AddVariants(json["sprite"], scope, part);
    if (json.contains("particles")) part.emitter = AddEmitter(json["particles"], scope);

    // From here on the part is reached by index, because adding the parts below it can reallocate
    // the list.
    const int index = static_cast<int>(rig_.parts.size());
    rig_.parts.push_back(std::move(part));
    if (json.contains("rig"))
      Include(json["rig"], index, NestedScope(json.value("with", Json::object()), scope));
    for (const Json& child : json.value("parts", Json::array())) AddPart(child, index, scope);
    // Everything added since belongs to this part's subtree: part 2 with three parts below it gets
    // 6.
    rig_.parts[index].end = static_cast<int>(rig_.parts.size());
  }

  Scope NestedScope(const Json& with, const Scope& outer) {
    // Clips are left out, so a nested rig's "burst" can name only its own clips.
    Scope inner{.parameters = outer.parameters, .depth = outer.depth};
    for (const auto& feed : with.items()) {
      // A string links the inner name to an outer parameter and follows its changes; a number
      // makes a new constant with that value.
      inner.parameters[feed.key()] =
          feed.value().is_string() ? ParameterIndex(feed.value(), outer) : Declare("", feed.value());
    }
    return inner;
  }

  void AddVariants(const std::string& pattern, const Scope& scope, Rig::Part& part) {
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}');
    if (open == pattern.npos || close == pattern.npos) {
      // Without a selector Picture ignores the number, so 0 is only a filler.
      part.variants.push_back({0, content_.GetSprite(pattern)});
      return;
    }
    part.selector = ParameterIndex(pattern.substr(open + 1, close - open - 1), scope);
    const std::string prefix = pattern.substr(0, open);
    for (const auto& [name, sprite] : content_.SpritesStartingWith(prefix)) {
      const int number = std::atoi(name.c_str() + open);
      // Rebuilding the name from the number weeds out near matches: for "hat{A}", both "hat03" and
      // "hat3b" rebuild to "hat3" and are dropped.
      if (name == prefix + std::to_string(number) + pattern.substr(close + 1))
        part.variants.push_back({number, sprite});
    }
    Require(!part.variants.empty(), "no sprite", pattern);
    // Picture relies on rising numbers, and names in text order would put 10 before 2.
    std::ranges::sort(part.variants, {}, &Rig::Variant::number);
  }

  int AddEmitter(const Json& json, const Scope& scope) {
    AllowOnly(json, {"sprites", "count", "life", "area", "speed", "angle", "gravity", "spin", "size", "tints",
                     "burst"});
    // A missing count or life throws through at(), while the other values have defaults. Gravity
    // loses its sign, so it pulls towards lower y.
    Emitter emitter{.count = json.at("count"),
                    .life = json.at("life"),
                    .area = ReadPair(json, "area", {}),
                    .speed = ReadPair(json, "speed", {25, 40}),
                    .angle = ReadPair(json, "angle", {80, 100}),
                    .size = ReadPair(json, "size", {1, 1}),
                    .gravity = std::abs(json.value("gravity", 0.f)),
                    .spin = json.value("spin", 0.f)};
    for (const Json& sprite : json.at("sprites")) emitter.sprites.push_back(content_.GetSprite(sprite));
    for (const Json& tint : json.value("tints", Json::array({"#ffffff"})))
      emitter.tints.push_back(ReadColor(tint));
    // DrawParticles divides by the life and picks from both lists, so none of these may be empty
    // or zero.
    Require(!emitter.sprites.empty() && !emitter.tints.empty() && emitter.life > 0, "empty particles",
            json.dump());
    if (json.contains("burst")) {
      const std::string clip = json["burst"];
      Require(scope.clips.contains(clip), "no clip", clip);
      emitter.burstClip = scope.clips.at(clip);
    }
    rig_.emitters.push_back(std::move(emitter));
    return static_cast<int>(rig_.emitters.size()) - 1;
  }

  Content& content_;
  Rig& rig_;
};

}  // namespace

Rig ReadRig(Content& content, const std::string& name) {
  Rig rig{.name = name};
  RigReader(content, rig).Include(name, -1, {});
  return rig;
}

}  // namespace zorvas

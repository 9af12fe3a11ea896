/*
 * Looks files up in the base source and the mounted packages, and builds sprites and rigs from
 * them. Both are kept by group, which is the part of a name before its first slash. The first
 * request for a name in a group reads that group's atlas and rig files; later ones are answered
 * from memory. Mounting or unmounting a source forgets the groups it has files for, so the next
 * request reads them anew.
 */
#include "engine/content/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/animation/rig.h"
#include "engine/world.h"
#include "platform/bounded_json.h"
#include "platform/files.h"

namespace zorvas {
namespace {

using Json = nlohmann::ordered_json;

class Folder : public ContentSource {
 public:
  explicit Folder(std::string root) : root_(std::move(root)) {}

  std::optional<std::string> Read(const std::string& path) const override {
    platform::FileContents file = platform::ReadFile(root_ / path);
    return file ? std::optional(std::move(file.bytes)) : std::nullopt;
  }

  std::vector<std::string> List(const std::string& folder) const override {
    std::vector<std::string> paths;
    std::error_code missing;
    // With an error code, a folder that is not there gives an empty list instead of an exception.
    // The paths are made relative to the root, so they can be passed back to Read.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ / folder, missing)) {
      if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root_));
    }
    return paths;
  }

 private:
  std::filesystem::path root_;
};

// "chawl/stove" gives "chawl"; a name without a slash is its own group.
std::string GroupName(const std::string& name) { return name.substr(0, name.find('/')); }

// The file's y runs down and the sprite's runs up, so the box is flipped. A box of [-10, -20, 30,
// 40] becomes the corners (-10, -20) and (20, 20). Without a "slice" the borders are 0.
Sprite ReadSprite(const std::string& name, const Json& json, std::shared_ptr<const ContentSource> source) {
  using Four = std::array<float, 4>;
  const auto [x, y, width, height] = json.at("box").get<Four>();
  const auto [left, top, right, bottom] = json.value("slice", Four{});
  // Holds the source itself, so the picture can still be decoded after its package has been
  // unmounted.
  const auto decode = [name, source](const platform::StripReader& read) {
    return platform::DecodeStrips(source->Read("art/" + name + ".qoi").value_or(""), read);
  };
  return std::make_shared<SpriteData>(std::make_shared<Picture>(kBakedBorder, decode),
                                      Rect{{x, -y - height}, {x + width, -y}},
                                      Rect{{left, bottom}, {right, top}});
}

}  // namespace

// What has been read of one atlas and its rigs.
struct Content::Group {
  std::map<std::string, Sprite> sprites;
  // The parsed files have to live as long as rigSources, which points into them. Adding to a
  // std::map does not move its other values.
  std::map<std::string, Json> rigFiles;
  std::map<std::string, RigSource> rigSources;
  // Filled one by one as GetRig is asked for them.
  std::map<std::string, std::shared_ptr<const Rig>> rigs;
};

std::shared_ptr<ContentSource> FolderSource(std::string folder) {
  return std::make_shared<Folder>(std::move(folder));
}

// The base has the empty name, which sorts before all others. TryRead and ReadAtlas go through the
// map in order, so a base file wins over a package's file of the same path.
Content::Content(std::shared_ptr<ContentSource> base) { sources_[""] = std::move(base); }

// Defined here because destroying the groups needs the complete Group.
Content::~Content() = default;

Content& Content::Current() { return World::Current().GetContent(); }

void Content::Mount(const std::string& package, std::shared_ptr<ContentSource> source) {
  Unmount(package);
  // Groups read before the mount may lack what the new source adds. Unmount has only dropped those
  // of the package that it replaces.
  ForgetGroupsOf(*source);
  sources_[package] = std::move(source);
}

void Content::Unmount(const std::string& package) {
  // The extracted handle keeps the source alive while its files are listed. If nothing was mounted
  // under that name, nothing happens.
  if (const auto mounted = sources_.extract(package)) ForgetGroupsOf(*mounted.mapped());
}

void Content::ForgetGroupsOf(const ContentSource& source) {
  std::erase_if(groups_, [&](const auto& group) {
    return !source.List("art/" + group.first).empty() || !source.List("animation/" + group.first).empty();
  });
}

std::optional<std::string> Content::TryRead(const std::string& path) const {
  for (const auto& [package, source] : sources_) {
    if (auto bytes = source->Read(path)) return bytes;
  }
  return std::nullopt;
}

std::vector<std::string> Content::List(const std::string& folder) const {
  std::vector<std::string> paths;
  for (const auto& [package, source] : sources_)
    std::ranges::copy(source->List(folder), std::back_inserter(paths));
  // Sorting brings equal paths together, as unique drops only neighbours. ReadRigFiles relies on
  // this: a path listed twice would be read twice, and its rigs reported as defined twice.
  std::ranges::sort(paths);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

std::string Content::Read(const std::string& path) const {
  auto bytes = TryRead(path);
  if (!bytes) throw ContentError(path + ": no such file");
  return std::move(*bytes);
}

Json Content::ReadJson(const std::string& path) const {
  const std::string text = Read(path);
  // A downloaded kitchen is a server's text too, and reading a deeper one would overflow the stack.
  try {
    return platform::ParseJsonOrThrow<Json>(text, platform::JsonComments::kAllowed);
  } catch (const platform::NestedTooDeep&) {
    throw ContentError(path + ": nested deeper than any content");
  } catch (const Json::exception& error) {
    throw ContentError(fmt::format("{}: {}", path, error.what()));
  }
}

Sprite Content::GetSprite(const std::string& name) {
  const auto& sprites = GroupOf(name).sprites;
  const auto found = sprites.find(name);
  if (found == sprites.end()) throw ContentError(fmt::format("no sprite \"{}\"", name));
  return found->second;
}

std::shared_ptr<const Rig> Content::GetRig(const std::string& name) {
  std::shared_ptr<const Rig>& rig = GroupOf(name).rigs[name];
  // If ReadRig throws, the slot stays null and the next call tries again.
  if (!rig) rig = std::make_shared<Rig>(ReadRig(*this, name));
  return rig;
}

std::map<std::string, Sprite> Content::SpritesStartingWith(const std::string& prefix) {
  const auto& sprites = GroupOf(prefix).sprites;
  // The character 0x7f sorts after all printable ASCII, so the range ends behind the names that go
  // on from the prefix. "chawl/st" finds "chawl/stove" but not "chawl/table".
  return {sprites.lower_bound(prefix), sprites.lower_bound(prefix + '\x7f')};
}

std::vector<std::string> Content::RigNames(const std::string& group) {
  std::vector<std::string> names;
  for (const auto& [name, source] : GroupOf(group).rigSources) names.push_back(name);
  return names;
}

// The JSON pointer in the result belongs to the group, and is valid only until a Mount or Unmount
// forgets that group.
Content::RigSource Content::FindRigSource(const std::string& name) {
  const auto& sources = GroupOf(name).rigSources;
  const auto found = sources.find(name);
  if (found == sources.end()) throw ContentError(fmt::format("no rig \"{}\"", name));
  return found->second;
}

Content::Group& Content::GroupOf(const std::string& name) {
  const std::string groupName = GroupName(name);
  if (!groups_.contains(groupName)) {
    // Stored only once both reads have succeeded, so a faulty file leaves no half-read group
    // behind. A group without any files is stored too, empty.
    auto group = std::make_unique<Group>();
    ReadAtlas(groupName, *group);
    ReadRigFiles(groupName, *group);
    groups_[groupName] = std::move(group);
  }
  return *groups_[groupName];
}

void Content::ReadAtlas(const std::string& name, Group& group) const {
  const std::string path = "art/" + name + "/atlas.json";
  // The pictures must come from the source that holds the atlas. ReadJson searches in the same
  // order, so it reads the text of that very source.
  const auto holder = std::ranges::find_if(
      sources_, [&](const auto& source) { return source.second->Read(path).has_value(); });
  // Not an error: a group may have rigs alone.
  if (holder == sources_.end()) return;
  try {
    const Json atlas = ReadJson(path);
    for (const auto& sprite : atlas.at("sprites").items())
      group.sprites[sprite.key()] = ReadSprite(sprite.key(), sprite.value(), holder->second);
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("{}: {}", path, error.what()));
  }
}

void Content::ReadRigFiles(const std::string& name, Group& group) const {
  for (const std::string& path : List("animation/" + name)) {
    // A reference to the stored value, not to a copy, because the addresses taken below must
    // outlast this call.
    const Json& file = group.rigFiles[path] = ReadJson(path);
    if (!file.is_object()) throw ContentError(path + ": not a set of rigs");
    for (const auto& rig : file.items()) {
      // Rig names must be unique across all files of a group, not just within one.
      if (!group.rigSources.try_emplace(name + '/' + rig.key(), path, &rig.value()).second) {
        throw ContentError(fmt::format("{}: rig \"{}\" is defined twice", path, rig.key()));
      }
    }
  }
}

}  // namespace zorvas

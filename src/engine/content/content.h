#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/sprite.h"

namespace zorvas {

struct Rig;

// Content is missing or faulty. The message names the file and what is wrong.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where baked files come from: a folder or a package. Paths are like "tables/levels/chawl.json".
class ContentSource {
 public:
  virtual ~ContentSource() = default;
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
  // The paths of all files in and below the folder.
  virtual std::vector<std::string> List(const std::string& folder) const = 0;
};

std::shared_ptr<ContentSource> FolderSource(std::string folder);

// The game's baked files, with those of the mounted packages. Sprites and rigs are read once and remembered;
// those in use stay whole when their package is unmounted.
class Content {
 public:
  explicit Content(std::shared_ptr<ContentSource> base);
  ~Content();

  // That of the current world.
  static Content& Current();

  // Replaces a package of the same name.
  void Mount(const std::string& package, std::shared_ptr<ContentSource> source);
  void Unmount(const std::string& package);
  bool IsMounted(const std::string& package) const { return sources_.contains(package); }

  std::optional<std::string> TryRead(const std::string& path) const;
  std::vector<std::string> List(const std::string& folder) const;

  // Each throws a ContentError when it cannot deliver.
  std::string Read(const std::string& path) const;
  nlohmann::ordered_json ReadJson(const std::string& path) const;
  Sprite GetSprite(const std::string& name);
  std::shared_ptr<const Rig> GetRig(const std::string& name);

  // The sprites whose names start with `prefix`, which includes the group.
  std::map<std::string, Sprite> SpritesStartingWith(const std::string& prefix);
  // The names of a group's rigs, such as "chawl/stove".
  std::vector<std::string> RigNames(const std::string& group);

  struct RigSource {
    std::string file;
    const nlohmann::ordered_json* json;
  };
  RigSource FindRigSource(const std::string& name);

 private:
  struct Group;

  Group& GroupOf(const std::string& name);
  void ForgetGroupsOf(const ContentSource& source);
  void ReadAtlas(const std::string& name, Group& group) const;
  void ReadRigFiles(const std::string& name, Group& group) const;

  std::map<std::string, std::shared_ptr<ContentSource>> sources_;
  std::map<std::string, std::unique_ptr<Group>> groups_;
};

}  // namespace zorvas

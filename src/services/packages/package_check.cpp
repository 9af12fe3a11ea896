/*
 * Tries out a package by mounting its two parts under temporary names and reading them through the
 * same Content calls that the game uses. Faults found while reading arrive as exceptions, which
 * Check() turns into text. The table reader must be set beforehand for the tables to be included.
 */
#include "services/packages/package_check.h"

#include "engine/content/content.h"
#include "services/packages/cafe_package.h"
#include "services/packages/package_files.h"

namespace zorvas::package_check {
namespace {

// Before the installed packages' names, so that the checked files are found first.
constexpr char kCheckedScene[] = "(checked) scene";
constexpr char kCheckedAsset[] = "(checked) asset";

// Built at first use, so it can be set regardless of the order in which files are initialised.
TableReader& Reader() {
  static TableReader reader;
  return reader;
}

// Mounted only while the check runs.
class Mounted {
 public:
  Mounted(const char* name, std::shared_ptr<PackageFiles> files) : name_(name) {
    Content::Current().Mount(name_, std::move(files));
  }
  ~Mounted() { Content::Current().Unmount(name_); }
  Mounted(const Mounted&) = delete;
  Mounted& operator=(const Mounted&) = delete;

 private:
  // Only the pointer is kept, so the name has to outlive the mount; both names used are constants.
  const char* name_;
};

// As the upgrade screen does, which mounts the asset part alone.
void ReadPicturesAndRigs(const std::string& kitchen) {
  Content& content = Content::Current();
  const std::string group = kitchen + "/";
  if (!content.TryRead("art/" + group + "atlas.json")) throw ContentError("the atlas is missing");
  for (const auto& [name, sprite] : content.SpritesStartingWith(group)) {
    // The decoded pixels are thrown away; only success matters.
    if (!sprite->picture->decode([](const platform::Bitmap&, int, int) {}))
      throw ContentError(name + ": the picture is broken");
  }
  for (const std::string& rig : content.RigNames(kitchen)) content.GetRig(rig);
}

}  // namespace

void SetTableReader(TableReader reader) { Reader() = std::move(reader); }

std::optional<std::string> Check(int cafe, const std::string& folder) {
  // An index outside the table throws here, outside the try block, instead of returning a text.
  const CafePackage& package = kCafePackages.at(cafe);
  const auto scene = ReadPackageFiles(folder + "/" + package.sceneFile);
  const auto asset = ReadPackageFiles(folder + "/" + package.assetFile);
  if (!scene || !asset) return "a part is missing or damaged";
  try {
    // Pictures are read before the scene part is mounted, so a file present only there cannot hide
    // a gap. The destructors unmount both parts on every way out, including an exception.
    const Mounted mountedAsset(kCheckedAsset, asset);
    ReadPicturesAndRigs(package.kitchen);
    // The kitchen mounts both.
    const Mounted mountedScene(kCheckedScene, scene);
    if (Reader()) Reader()(cafe + 1);
  } catch (const std::exception& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace zorvas::package_check

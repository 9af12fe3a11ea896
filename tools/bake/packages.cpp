/*
 * Packs the baked files of each kitchen into a zip that holds a scene zip, an asset zip and a
 * version file. Each kitchen is a job of its own, and a fingerprint of its version, file names and
 * content hashes lets an unchanged one be skipped.
 */
#include "bake/packages.h"

#include <map>

#include "bake/jobs.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "services/packages/cafe_package.h"

namespace zorvas::bake {
namespace {

using Entries = std::map<std::string, std::string>;

// Returns the archive's bytes.
std::string Zip(const Path& file, const Entries& entries) {
  if (!platform::WriteZip(file, entries)) throw BakeError("{}: cannot be written", file.string());
  return ReadBytes(file);
}

void Pack(const CafePackage& package, const Path& output) {
  const Path source = output / "packages-src" / package.kitchen;
  const Path scratch = output / "packages-work" / package.kitchen;
  const Path target = output / "www/packages" / package.fileName;
  const std::string version = fmt::format(R"({{"Version": {}}})", kBuiltPackageVersion);

  Entries scene, assets;
  std::string fingerprint = version;
  for (const std::string& name : platform::ListFiles(source)) {
    Entries& entries = name.starts_with("art/") || name.starts_with("animation/") ? assets : scene;
    entries[name] = ReadBytes(source / name);
    fingerprint += fmt::format("\n{} {:x}", name, std::hash<std::string>{}(entries[name]));
  }
  if (scene.empty() || assets.empty()) return;
  // The target is checked too, so that a deleted package is made again although its contents have
  // not changed.
  if (exists(target) && platform::ReadFile(scratch / "fingerprint").bytes == fingerprint) return;

  Zip(target, {{package.sceneFile, Zip(scratch / package.sceneFile, scene)},
               {package.assetFile, Zip(scratch / package.assetFile, assets)},
               {kPackageVersionFile, version}});
  // Written only once the package is complete, because a matching fingerprint makes the next bake
  // skip the work.
  WriteBytes(scratch / "fingerprint", fingerprint);
}

}  // namespace

void PackKitchens(const Path& output) {
  std::vector<Job> jobs;
  // The captured references outlive the jobs, as RunAll joins all its threads before it returns.
  for (const CafePackage& package : kCafePackages) jobs.push_back([&] { Pack(package, output); });
  RunAll(jobs);
}

}  // namespace zorvas::bake

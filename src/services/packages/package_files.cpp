/*
 * Holds unpacked entries in a map from path to bytes and serves them as a content source. Add()
 * fills it entry by entry, so a caller can spread the work, while ReadPackageFiles() does it in
 * one go.
 */
#include "services/packages/package_files.h"

#include "platform/log.h"
#include "platform/zip.h"

namespace zorvas {

std::optional<std::string> PackageFiles::Read(const std::string& path) const {
  const auto found = files.find(path);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> PackageFiles::List(const std::string& folder) const {
  // The closing slash keeps "art" from matching "artwork/a.json"; an empty folder name lists
  // everything.
  const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : files) {
    if (path.starts_with(prefix)) paths.push_back(path);
  }
  return paths;
}

bool PackageFiles::Add(const platform::ZipArchive& archive, const std::string& file,
                       const std::string& name) {
  std::optional<std::string> bytes = archive.Read(name);
  // The limit applies to the sum of all entries so far, not to each one.
  if (!bytes || (total += bytes->size()) > platform::kMaxUnpackedBytes) {
    Log("{} is damaged at {}", file, name);
    return false;
  }
  files[name] = std::move(*bytes);
  return true;
}

std::shared_ptr<PackageFiles> ReadPackageFiles(const std::string& file) {
  const auto archive = platform::ZipArchive::Open(file);
  if (!archive) {
    Log("{} is missing or is not a package", file);
    return nullptr;
  }
  auto source = std::make_shared<PackageFiles>();
  for (const std::string& name : archive->Names()) {
    // One bad entry discards the whole package.
    if (!source->Add(*archive, file, name)) return nullptr;
  }
  return source;
}

}  // namespace zorvas

#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/content.h"

namespace zorvas {

namespace platform {
class ZipArchive;
}

// A package's files, held in memory: reading them all up front finds damage before a level starts.
struct PackageFiles final : ContentSource {
  std::map<std::string, std::string> files;
  std::uint64_t total = 0;

  std::optional<std::string> Read(const std::string& path) const override;
  std::vector<std::string> List(const std::string& folder) const override;

  // Reads one entry of `archive` from the package file `file`. False, and logged, when the entry is damaged
  // or the package grows beyond what may be unpacked.
  bool Add(const platform::ZipArchive& archive, const std::string& file, const std::string& name);
};

// Every entry of the package file at once; null, and logged, when one cannot be read.
std::shared_ptr<PackageFiles> ReadPackageFiles(const std::string& file);

}  // namespace zorvas

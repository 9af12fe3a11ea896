#pragma once

#include <map>
#include <string>

#include "platform/files.h"
#include "platform/zip.h"
#include "support/temp_folder.h"

namespace zorvas {

// A package's parts as tests take them apart and put them together again.
using Entries = std::map<std::string, std::string>;

inline std::string Zip(const Entries& entries) {
  const TempFolder folder;
  platform::WriteZip(folder / "zip", entries);
  return platform::ReadFile(folder / "zip").bytes;
}

inline Entries Unzip(const std::string& bytes) {
  const TempFolder folder;
  platform::ReplaceFile(folder / "zip", bytes);
  const auto archive = platform::ZipArchive::Open(folder / "zip");
  Entries entries;
  for (const std::string& name : archive->Names()) entries[name] = *archive->Read(name);
  return entries;
}

}  // namespace zorvas

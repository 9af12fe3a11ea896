#include "services/packages/package_store.h"

#include <algorithm>

#include "model/stored.h"
#include "model/tarvo_constant.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/zip.h"
#include "services/packages/cafe_package.h"
#include "services/wire/reply.h"

namespace zorvas::package_store {
namespace {

// Each is stored under its name followed by the cafe's index.
constexpr char CafeFileCount[] = "CafeFileCount";
constexpr char CafeLocalAssetBundleVersion[] = "CafeLocalAssetBundleVersion";
constexpr char CafeDefaultLocalAssetBundleVersion[] = "CafeDefaultLocalAssetBundleVersion";

int Record(const char* name, int cafe) {
  int value = 0;
  ReadStored(name + std::to_string(cafe), value);
  return value;
}

void SetRecord(const char* name, int cafe, int value) { Store(name + std::to_string(cafe), value); }

std::string Root() { return DataPath("AssetBundles"); }
std::string ZipPath(int cafe) { return Root() + "/ZipFiles/" + kCafePackages.at(cafe).fileName; }
std::string localPath(int cafe) { return Root() + "/" + kCafePackages.at(cafe).folder; }

int FilesDirectlyIn(const std::string& folder) {
  return std::ranges::count_if(platform::ListFiles(folder),
                               [](const std::string& file) { return file.find('/') == file.npos; });
}

bool Unpack(const std::string& zipFile, const std::string& folder) {
  const auto archive = platform::ZipArchive::Open(zipFile);
  if (!archive) Log("{} is not a whole zip archive", zipFile);
  return archive && platform::DeleteFolder(folder) && archive->ExtractTo(folder);
}

bool CheckVersionValidty(const std::string& folder, int cafe) {
  const Reply version = Reply::Parse(platform::ReadFile(folder + "/" + kPackageVersionFile, platform::kLargestStoredFile).bytes);
  const int announced = TarvoConstant::CafeServerAssetBundleVersion[cafe];
  if (version.IsObject() && version["Version"].Number<int>() == announced) return true;
  Log("{} is not of version {}", kCafePackages[cafe].fileName, announced);
  return false;
}

}  // namespace

bool IsCurrent(int cafe) {
  if (cafe < 0 || cafe >= std::ssize(kCafePackages)) return false;
  const int fileCount = Record(CafeFileCount, cafe);
  return Record(CafeDefaultLocalAssetBundleVersion, cafe) >=
             TarvoConstant::CafeServerLocalAssetBundleVersion[cafe] &&
         Record(CafeLocalAssetBundleVersion, cafe) >= TarvoConstant::CafeServerAssetBundleVersion[cafe] &&
         fileCount != 0 && fileCount == FilesDirectlyIn(localPath(cafe));
}

bool Install(int cafe, std::string_view zipBytes) {
  const std::string folder = localPath(cafe);
  const std::string staging = folder + ".new";
  if (!platform::ReplaceFile(ZipPath(cafe), zipBytes) || !Unpack(ZipPath(cafe), staging) ||
      !CheckVersionValidty(staging, cafe) || !platform::DeleteFolder(folder) ||
      !platform::MovePath(staging, folder)) {
    platform::DeleteFolder(staging);
    return false;
  }
  const StoreBatch batch;
  SetRecord(CafeLocalAssetBundleVersion, cafe, TarvoConstant::CafeServerAssetBundleVersion[cafe]);
  SetRecord(CafeDefaultLocalAssetBundleVersion, cafe, TarvoConstant::CafeServerLocalAssetBundleVersion[cafe]);
  SetRecord(CafeFileCount, cafe, FilesDirectlyIn(folder));
  return true;
}

void Uninstall(int cafe) {
  SetRecord(CafeFileCount, cafe, 0);
  platform::DeleteFolder(localPath(cafe));
}

void DeleteAll() {
  if (!platform::DeleteFolder(Root())) Log("Exception while deleting {}", Root());
}

std::string scenePath(int cafe) { return localPath(cafe) + "/" + kCafePackages.at(cafe).sceneFile; }

std::string assetPath(int cafe) { return localPath(cafe) + "/" + kCafePackages.at(cafe).assetFile; }

}  // namespace zorvas::package_store

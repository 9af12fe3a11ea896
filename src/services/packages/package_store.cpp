/*
 * Keeps the installed packages on disk, with a stored record of two versions and a file count for
 * each cafe. Install() unpacks into a staging folder beside the real one, checks it there, swaps
 * it in and only then writes the records. IsCurrent() compares those records with the announced
 * versions and with the files actually present, so a changed folder or a raised version makes the
 * cafe count as missing.
 */
#include "services/packages/package_store.h"

#include <sys/stat.h>

#include <algorithm>

#include "model/stored.h"
#include "model/tarvo_constant.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/zip.h"
#include "services/packages/cafe_package.h"
#include "services/packages/package_check.h"
#include "services/wire/reply.h"

namespace zorvas::package_store {
namespace {

// Each is stored under its name followed by the cafe's index.
constexpr char CafeFileCount[] = "CafeFileCount";
constexpr char CafeLocalAssetBundleVersion[] = "CafeLocalAssetBundleVersion";
constexpr char CafeDefaultLocalAssetBundleVersion[] = "CafeDefaultLocalAssetBundleVersion";

// The key is the name and the index, such as "CafeFileCount0". The value starts at 0, which
// IsCurrent() takes as not installed when it is the file count.
int Record(const char* name, int cafe) {
  int value = 0;
  ReadStored(name + std::to_string(cafe), value);
  return value;
}

void SetRecord(const char* name, int cafe, int value) { Store(name + std::to_string(cafe), value); }

std::string Root() { return DataPath("AssetBundles"); }
std::string ZipPath(int cafe) { return Root() + "/ZipFiles/" + kCafePackages.at(cafe).fileName; }
std::string localPath(int cafe) { return Root() + "/" + kCafePackages.at(cafe).folder; }

// Counts only paths without a slash: "resort2scene" counts, "a/b" does not. Install() and
// IsCurrent() must count the same way for their numbers to match.
int FilesDirectlyIn(const std::string& folder) {
  return std::ranges::count_if(platform::ListFiles(folder),
                               [](const std::string& file) { return file.find('/') == file.npos; });
}

bool Unpack(const std::string& zipFile, const std::string& folder) {
  const auto archive = platform::ZipArchive::Open(zipFile);
  if (!archive) Log("{} is not a whole zip archive", zipFile);
  // The archive is opened before the folder is deleted, so a broken zip leaves the folder alone.
  // Deleting first keeps leftovers of an earlier attempt out of the count.
  return archive && platform::DeleteFolder(folder) && archive->ExtractTo(folder);
}

bool CheckVersionValidty(const std::string& folder, int cafe) {
  const Reply version = Reply::Parse(
      platform::ReadFile(folder + "/" + kPackageVersionFile, platform::kLargestStoredFile).bytes);
  const int announced = TarvoConstant::CafeServerAssetBundleVersion[cafe];
  // Needs the exact announced version, so a server still sending an older or already a newer
  // package is refused. A file that does not parse to an object fails as well.
  if (version.IsObject() && version["Version"].Number<int>() == announced) return true;
  Log("{} is not of version {}", kCafePackages[cafe].fileName, announced);
  return false;
}

bool OpensWhole(const std::string& folder, int cafe) {
  const std::optional<std::string> problem = package_check::Check(cafe, folder);
  if (problem) Log("{} does not open: {}", kCafePackages[cafe].fileName, *problem);
  return !problem;
}

// Makes `path` a folder of its own. Whatever else is there, a link above all, is set aside rather than
// followed, so that no write or delete below it reaches outside the data folder.
bool MakeRealFolder(const std::string& path) {
  struct stat status {};
  // lstat looks at a link itself, where stat would report the folder it points to.
  if (lstat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return true;
    if (platform::SetAside(path).empty()) return false;
  }
  return mkdir(path.c_str(), 0755) == 0;
}

// Sets aside a link where the game will write or delete, and a folder where it writes a file.
bool SetAsideUnless(const std::string& path, bool wantFolder) {
  struct stat status {};
  // With nothing found at the path there is nothing to set aside.
  if (lstat(path.c_str(), &status) != 0) return true;
  const bool fits = wantFolder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode);
  return fits || !platform::SetAside(path).empty();
}

// The folders that a cafe's install and uninstall write and delete in.
bool MakeRoom(int cafe) {
  // Parents come first, since the later paths lie inside them. The ".new" ending has to match the
  // staging folder in Install().
  const bool ready = MakeRealFolder(Root()) && MakeRealFolder(Root() + "/ZipFiles") &&
                     SetAsideUnless(ZipPath(cafe), false) && SetAsideUnless(localPath(cafe), true) &&
                     SetAsideUnless(localPath(cafe) + ".new", true);
  if (!ready) Log("Cannot make room for {} in {}", kCafePackages[cafe].fileName, Root());
  return ready;
}

}  // namespace

bool IsCurrent(int cafe) {
  // Tested first, because the version arrays below are indexed without a check.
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
  if (!MakeRoom(cafe)) return false;
  // Each step runs only if those before it succeeded, so the old folder is deleted only after the
  // new one has passed every check. If the final move fails, the file count no longer fits and
  // IsCurrent() is false.
  const bool installed = platform::ReplaceFile(ZipPath(cafe), zipBytes) && Unpack(ZipPath(cafe), staging) &&
                         CheckVersionValidty(staging, cafe) && OpensWhole(staging, cafe) &&
                         platform::DeleteFolder(folder) && platform::MovePath(staging, folder);
  if (!installed) {
    platform::DeleteFolder(staging);
    // What cannot be installed is never offered again from the device.
    platform::DeleteFile(ZipPath(cafe));
    return false;
  }
  // Written after the swap, so that the records never describe a package that was not moved into
  // place. The first version is the one that the package's own version file was just checked
  // against.
  const StoreBatch batch;
  SetRecord(CafeLocalAssetBundleVersion, cafe, TarvoConstant::CafeServerAssetBundleVersion[cafe]);
  SetRecord(CafeDefaultLocalAssetBundleVersion, cafe, TarvoConstant::CafeServerLocalAssetBundleVersion[cafe]);
  SetRecord(CafeFileCount, cafe, FilesDirectlyIn(folder));
  return true;
}

void Uninstall(int cafe) {
  // Zeroed before deleting, so that the cafe counts as missing even if its folder cannot be
  // removed.
  SetRecord(CafeFileCount, cafe, 0);
  if (MakeRoom(cafe)) platform::DeleteFolder(localPath(cafe));
}

void DeleteAll() {
  // The records stay, but with the folders gone their file counts no longer match, so IsCurrent()
  // is false.
  if (!platform::DeleteFolder(Root())) Log("Exception while deleting {}", Root());
}

std::string scenePath(int cafe) { return localPath(cafe) + "/" + kCafePackages.at(cafe).sceneFile; }

std::string assetPath(int cafe) { return localPath(cafe) + "/" + kCafePackages.at(cafe).assetFile; }

}  // namespace zorvas::package_store

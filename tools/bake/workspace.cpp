/*
 * Manages the folders of a bake: it lists sources, caches results under a hash of their inputs,
 * and copies published files to the output root of their package. Cached and Publish note in kept_
 * what this run uses, under a lock because jobs call them from several threads. RemoveStale
 * deletes what was not noted and reads kept_ without the lock, so it must wait until all the jobs
 * have ended.
 */
#include "bake/workspace.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "bake/jobs.h"
#include "platform/files.h"

namespace zorvas::bake {
namespace {

namespace fs = std::filesystem;

// Raise this whenever the baker comes to make something different out of the same sources.
constexpr int kBakerVersion = 1;
constexpr std::array kPackages{"canteen", "cafe"};

}  // namespace

std::string ReadBytes(const Path& file) {
  platform::FileContents contents = platform::ReadFile(file);
  if (!contents) throw BakeError("{}: cannot be read", file.string());
  return std::move(contents.bytes);
}

void WriteBytes(const Path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  // Without the flush, a full disk might show only when the stream closes, after the check.
  if (!(stream << bytes << std::flush)) throw BakeError("{}: cannot be written", file.string());
}

Workspace::Workspace(Folders folders)
    : folders_(std::move(folders)), cacheIsPrivate_(folders_.cache.empty()) {
  if (!fs::is_directory(folders_.source)) throw BakeError("{}: no such folder", folders_.source.string());
  // Only a cache of the workspace's own is pruned by RemoveStale; a shared one may hold entries
  // that other checkouts use.
  if (cacheIsPrivate_) folders_.cache = folders_.output / "bake-cache";
  fs::create_directories(folders_.cache);
  for (const Path& root : OutputRoots()) fs::create_directories(root);
}

std::vector<std::string> Workspace::Sources(const std::string& folder) const {
  std::vector<std::string> names;
  for (const std::string& file : platform::ListFiles(SourcePath(folder))) {
    if (!Path(file).filename().string().starts_with('.')) names.push_back(folder + "/" + file);
  }
  return names;
}

// Calls `make` only when there is no entry for these inputs, so they must contain everything that
// the result depends on.
Path Workspace::Cached(std::string_view inputs, const std::function<void(const Path&)>& make) {
  const Path entry =
      folders_.cache / fmt::format("{}-{:016x}", kBakerVersion, std::hash<std::string_view>{}(inputs));
  // Noted before the check, so that an entry found ready survives RemoveStale as well.
  Keep(entry);
  if (fs::exists(entry)) return entry;

  // An entry appears whole or not at all, also when a bake is interrupted or another makes the same one.
  std::string draft = entry.string() + ".XXXXXX";
  // mkdtemp creates the folder and writes its name over the X's in the string, so each bake gets a
  // draft of its own.
  if (!mkdtemp(draft.data())) throw BakeError("{}: cannot be written", folders_.cache.string());
  try {
    make(draft);
  } catch (...) {
    fs::remove_all(draft);
    throw;
  }
  // A failed move drops the draft, as when another bake has put the same entry there first.
  if (!platform::MovePath(draft, entry)) fs::remove_all(draft);
  return entry;
}

void Workspace::Publish(const std::string& name, const Path& file) {
  const Path target = RootFor(name) / name;
  Keep(target);
  const fs::file_time_type time = fs::last_write_time(file);
  if (fs::exists(target) && fs::last_write_time(target) == time &&
      fs::file_size(target) == fs::file_size(file))
    return;
  fs::create_directories(target.parent_path());
  fs::copy_file(file, target, fs::copy_options::overwrite_existing);
  // The copy takes on the time of its source, which is what lets the comparison above recognise an
  // unchanged file next time and leave it alone.
  fs::last_write_time(target, time);
}

std::vector<Path> Workspace::OutputRoots() const {
  // The content folder comes first, and CheckRigs relies on that to load it beneath each package.
  std::vector<Path> roots{RootFor("")};
  for (const std::string package : kPackages) roots.push_back(RootFor("art/" + package + "/"));
  return roots;
}

void Workspace::RemoveStale() {
  for (const Path& root : OutputRoots()) {
    for (const std::string& name : platform::ListFiles(root)) {
      // The build itself puts the default configuration there.
      if (!kept_.contains(root / name) && !name.starts_with("config/")) fs::remove(root / name);
    }
  }
  // The output is tidied in any case, the cache only if it is private.
  if (!cacheIsPrivate_) return;
  for (const Path& entry : fs::directory_iterator(folders_.cache)) {
    if (!kept_.contains(entry)) fs::remove_all(entry);
  }
}

Path Workspace::RootFor(const std::string& name) const {
  // Only the folder below the kind counts, as in "art/cafe/": a sheet of any name becomes a folder.
  const std::string below = name.substr(name.find('/') + 1);
  for (const std::string package : kPackages) {
    // The slash demands a whole folder name: "art/cafe/a.png" goes to packages-src/cafe, while
    // "art/cafeteria/a.png" stays in content. In a name without a slash, npos + 1 wraps to 0 and
    // the whole name is compared.
    if (below.starts_with(package + "/")) return folders_.output / "packages-src" / package;
  }
  return folders_.output / "content";
}

void Workspace::Keep(const Path& path) {
  const std::lock_guard lock(mutex_);
  kept_.insert(path);
}

}  // namespace zorvas::bake

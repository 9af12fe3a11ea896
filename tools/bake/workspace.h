#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorvas::bake {

using Path = std::filesystem::path;

struct Folders {
  Path source;  // content/
  Path output;  // receives content/ and packages-src/
  Path cache;   // one that several checkouts share; empty for a private one inside `output`
};

// Both throw when they cannot.
std::string ReadBytes(const Path& file);
void WriteBytes(const Path& file, std::string_view bytes);

// The files of one bake. Whatever takes time to make is kept in a cache under a hash of everything it was
// made from, and copied from there to the output, so nothing is ever made twice. Safe to use from several
// threads.
//
// A "name" is a path relative to the source or the output folder, such as "art/ui/icons.svg".
class Workspace {
 public:
  explicit Workspace(Folders folders);

  // The names of all source files below `folder`, sorted.
  std::vector<std::string> Sources(const std::string& folder) const;
  Path SourcePath(const std::string& name) const { return folders_.source / name; }
  std::string Read(const std::string& name) const { return ReadBytes(SourcePath(name)); }

  // The cache's folder for these inputs. If there is none yet, `make` fills a new one.
  Path Cached(std::string_view inputs, const std::function<void(const Path& folder)>& make);

  // Copies a file to the game's content, or to a kitchen's package if a folder in its name says so.
  void Publish(const std::string& name, const Path& file);
  // The folders that hold what was published: the game's own, then each package's.
  std::vector<Path> OutputRoots() const;

  // Removes the outputs, and the entries of a private cache, that this bake had no use for.
  void RemoveStale();

 private:
  Path RootFor(const std::string& name) const;
  void Keep(const Path& path);

  Folders folders_;
  bool cacheIsPrivate_;
  std::mutex mutex_;
  std::set<Path> kept_;
};

}  // namespace zorvas::bake

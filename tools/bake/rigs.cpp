#include "bake/rigs.h"

#include <fmt/format.h>

#include <set>

#include "bake/jobs.h"
#include "engine/content/content.h"
#include "platform/files.h"

namespace zorvas::bake {
namespace {

// A set, because every rig that nests a faulty one reports the same fault.
using Faults = std::set<std::string>;

void Attempt(Faults& faults, const Job& job) {
  try {
    job();
  } catch (const ContentError& error) {
    faults.insert(error.what());
  }
}

std::set<std::string> GroupsIn(const Path& root) {
  std::set<std::string> groups;
  for (const std::string& file : platform::ListFiles(root / "animation"))
    groups.insert(Path(file).parent_path());
  return groups;
}

}  // namespace

void CheckRigs(const Workspace& workspace) {
  const std::vector<Path> roots = workspace.OutputRoots();
  Faults faults;
  for (const Path& root : roots) {
    // A player may have any one package without the others.
    Content content(FolderSource(roots.front()));
    if (root != roots.front()) content.Mount(root.filename(), FolderSource(root));
    for (const std::string& group : GroupsIn(root)) {
      Attempt(faults, [&] {
        for (const std::string& name : content.RigNames(group))
          Attempt(faults, [&] { content.GetRig(name); });
      });
    }
  }
  if (!faults.empty()) throw BakeError("{}", fmt::join(faults, "\n"));
}

}  // namespace zorvas::bake

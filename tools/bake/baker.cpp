/*
 * Runs the whole bake in a fixed order: plain folders are copied, then art, icon, sounds and house
 * ads are baked as parallel jobs. Removing stale output, checking the rigs and packing the
 * kitchens work on the result, so they come after RunAll.
 */
#include "bake/baker.h"

#include <map>

#include "bake/atlas.h"
#include "bake/house_ads.h"
#include "bake/jobs.h"
#include "bake/packages.h"
#include "bake/rigs.h"
#include "bake/sheet.h"
#include "bake/sounds.h"

namespace zorvas::bake {
namespace {

constexpr const char* kIcon = "icon.svg";

void CopyFolder(Workspace& workspace, const std::string& folder) {
  for (const std::string& name : workspace.Sources(folder))
    workspace.Publish(name, workspace.SourcePath(name));
}

void BakeIcon(Workspace& workspace) {
  // The icon is optional: without its source, nothing is published and nothing fails.
  if (!exists(workspace.SourcePath(kIcon))) return;
  const std::string document = workspace.Read(kIcon);
  const auto rasterise = [&](const Path& entry) {
    Rasterise(workspace.SourcePath(kIcon), document, entry / "icon.png");
  };
  workspace.Publish("icon.png", workspace.Cached(document, rasterise) / "icon.png");
}

void BakeArt(Workspace& workspace) {
  // One atlas is baked per folder, so "art/ui/a.svg" and "art/ui/b.svg" share the group "art/ui".
  std::map<std::string, std::vector<std::string>> groups;
  for (const std::string& name : workspace.Sources("art")) {
    if (IsSheet(name)) groups[Path(name).parent_path()].push_back(name);
  }
  std::vector<Job> jobs;
  // The captured reference names the map's own element, which stays valid because groups outlives
  // RunAll.
  for (const auto& group : groups) jobs.push_back([&] { BakeAtlas(workspace, group.first, group.second); });
  RunAll(jobs);
}

}  // namespace

void Bake(const Folders& folders) {
  Workspace workspace(folders);
  for (const char* folder : {"animation", "tables", "text"}) CopyFolder(workspace, folder);
  RunAll({[&] { BakeArt(workspace); }, [&] { BakeIcon(workspace); }, [&] { BakeSounds(workspace); },
          [&] { BakeHouseAds(workspace, folders.output); }});
  workspace.RemoveStale();
  CheckRigs(workspace);
  PackKitchens(folders.output);
}

}  // namespace zorvas::bake

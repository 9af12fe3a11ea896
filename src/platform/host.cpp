/*
 * Builds the platform services from one set of options and publishes the finished Host through a
 * single pointer, which Current() hands out until destruction clears it.
 */
#include "platform/host.h"

#include <stdexcept>

#include "platform/files.h"

namespace zorvas::platform {
namespace {

constexpr char kDefaultsFile[] = "/config/default.json";

Host* current = nullptr;

std::vector<std::string> WithSettings(std::vector<std::string> names) {
  names.emplace_back(kSettingsFileName);
  return names;
}

}  // namespace

std::string FindContent() {
  const std::string programs = ExecutableFolder();
  for (const char* place : {"/content", "/../content", "/../share/dorvana-zorvas/content"}) {
    if (FileExists(programs + place + kDefaultsFile)) return programs + place;
  }
  // No candidate held the defaults file, so this path is returned unchecked and may not exist.
  return programs + "/content";
}

// Members are built in the header's order: config reads contentDir, and log and settings read
// dataFolder, so those must stay declared first.
Host::Host(const HostOptions& options)
    : contentDir(options.contentDir.empty() ? FindContent() : options.contentDir),
      config(contentDir + kDefaultsFile, options.configFile),
      dataFolder(options.dataDir, WithSettings(options.playerFiles)),
      log(dataFolder.PathOf("log.txt"), options.verbose, options.holdWrites),
      settings(dataFolder.PathOf(kSettingsFileName), options.settingShapes, options.holdWrites),
      http(options.offline),
      desktop(options.headless ? std::make_unique<Desktop>() : MakeSystemDesktop()) {
  // Throwing here skips ~Host(), so `current` still points at the first Host.
  if (current) throw std::logic_error("only one Host can exist at a time");
  current = this;
}

// Cleared before the members are destroyed, so Current() already throws while they shut down.
Host::~Host() { current = nullptr; }

void Host::Started() {
  log.Release();
  settings.Release();
}

Host& Host::Current() {
  if (!current) throw std::logic_error("there is no Host");
  return *current;
}

}  // namespace zorvas::platform

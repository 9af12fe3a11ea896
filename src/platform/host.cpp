#include "platform/host.h"

#include <stdexcept>

#include "platform/files.h"

namespace zorvas::platform {
namespace {

constexpr char kDefaultsFile[] = "/config/default.json";

Host* current = nullptr;

// Beside the game's programs; test programs sit one folder deeper.
std::string FindContent() {
  const std::string beside = ExecutableFolder() + "/content";
  const std::string above = ExecutableFolder() + "/../content";
  return !FileExists(beside + kDefaultsFile) && FileExists(above + kDefaultsFile) ? above : beside;
}

}  // namespace

Host::Host(const HostOptions& options)
    : contentDir(options.contentDir.empty() ? FindContent() : options.contentDir),
      config(contentDir + kDefaultsFile, options.configFile),
      dataFolder(options.dataDir),
      log(dataFolder.PathOf("log.txt"), options.verbose),
      settings(dataFolder.PathOf("settings.json")),
      http(options.offline),
      desktop(options.headless ? std::make_unique<Desktop>() : MakeSystemDesktop()) {
  if (current) throw std::logic_error("only one Host can exist at a time");
  current = this;
}

Host::~Host() { current = nullptr; }

Host& Host::Current() {
  if (!current) throw std::logic_error("there is no Host");
  return *current;
}

}  // namespace zorvas::platform

#include "platform/host.h"

#include <stdexcept>

#include "platform/files.h"

namespace zorvas::platform {
namespace {

constexpr char kDefaultsFile[] = "/config/default.json";

Host* current = nullptr;

}  // namespace

std::string FindContent() {
  const std::string programs = ExecutableFolder();
  for (const char* place : {"/content", "/../content", "/../share/dorvana-zorvas/content"}) {
    if (FileExists(programs + place + kDefaultsFile)) return programs + place;
  }
  return programs + "/content";
}

Host::Host(const HostOptions& options)
    : contentDir(options.contentDir.empty() ? FindContent() : options.contentDir),
      config(contentDir + kDefaultsFile, options.configFile),
      dataFolder(options.dataDir),
      readable_(dataFolder, options.playerFiles),
      log(dataFolder.PathOf("log.txt"), options.verbose, options.holdWrites),
      settings(dataFolder.PathOf(kSettingsFileName), options.settingShapes, options.holdWrites),
      http(options.offline),
      desktop(options.headless ? std::make_unique<Desktop>() : MakeSystemDesktop()) {
  if (current) throw std::logic_error("only one Host can exist at a time");
  current = this;
}

Host::~Host() { current = nullptr; }

Host::ReadableFiles::ReadableFiles(const DataFolder& folder, std::vector<std::string> names) {
  names.emplace_back(kSettingsFileName);
  for (const std::string& name : names) {
    // A copy too: whether it is needed is known only once another file has been mended for it.
    for (const std::string& path : {folder.PathOf(name), folder.PathOf(name + ".last-good")}) {
      // Nothing larger than an empty file is read here.
      const FileContents file = ReadFile(path, 0);
      if (file.status == FileContents::Status::kUnreadable) throw UnreadableFile(path, file.error);
    }
  }
}

void Host::Started() {
  dataFolder.Keep();
  log.Release();
  settings.Release();
}

Host& Host::Current() {
  if (!current) throw std::logic_error("there is no Host");
  return *current;
}

}  // namespace zorvas::platform

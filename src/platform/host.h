#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/config.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace zorvas::platform {

struct HostOptions {
  std::string dataDir;     // empty: the user's data folder
  std::string configFile;  // overlays the defaults
  std::string contentDir;  // the baked content; empty: found from the executable
  bool offline = false;
  bool verbose = false;
  bool headless = false;  // the desktop only records
  // Neither the log nor the settings reach the data folder before Started(), so that a start refused on the
  // way writes none of the player's files.
  bool holdWrites = false;
  // Files of the data folder, beside the settings, that a start reads. Unless each of them and its last good
  // copy may be read, the start is refused before anything is made or touched.
  std::vector<std::string> playerFiles;
  // What the game stores under each key of its settings; empty: the store knows none of them.
  SettingShapes settingShapes;
};

// The baked content: beside the programs in the build folder, above the tests there, or where
// `cmake --install` puts it.
std::string FindContent();

// The device as one run of the game sees it, apart from picture and sound. One exists at a time; destroying
// it saves the settings, closes the log and frees the data folder for the next.
class Host {
 public:
  // Throws std::runtime_error with one clear line on bad input.
  explicit Host(const HostOptions& options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Throws std::logic_error when there is none.
  static Host& Current();

  // Every file of the player's has been read: what was held back may be written.
  void Started();

  const std::string contentDir;
  Configuration config;
  DataFolder dataFolder;
  LogFile log;
  SettingsStore settings;
  Clock clock;
  HttpClient http;
  const std::unique_ptr<Desktop> desktop;
};

}  // namespace zorvas::platform

namespace zorvas {

inline platform::SettingsStore& Settings() { return platform::Host::Current().settings; }
inline platform::Clock& WallClock() { return platform::Host::Current().clock; }
inline platform::HttpClient& Http() { return platform::Host::Current().http; }
inline platform::Configuration& Config() { return platform::Host::Current().config; }
inline platform::Desktop& TheDesktop() { return *platform::Host::Current().desktop; }
inline std::string DataPath(std::string_view name) {
  return platform::Host::Current().dataFolder.PathOf(name);
}

}  // namespace zorvas

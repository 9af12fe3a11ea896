#pragma once

#include <memory>

namespace zorvas {

class EmbeddedServer;
class LocalGamesService;

// The local stand-ins for the outside world, for as long as the game runs. It points every server address
// that the configuration leaves empty at an embedded server; if that cannot start, the game plays offline.
// Create it once the world exists and before its first step.
class StandIns {
 public:
  StandIns();
  ~StandIns();

  LocalGamesService& Games() const { return *games_; }

 private:
  std::unique_ptr<EmbeddedServer> server_;
  std::shared_ptr<LocalGamesService> games_;
};

// Installs an area's package straight from the build, without a download. True when the area can be played
// afterwards.
bool InstallBuiltPackage(int area);

}  // namespace zorvas

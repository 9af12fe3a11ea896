#pragma once

#include <memory>
#include <string>

#include "standin/server/connections.h"

namespace zorvas {

struct CafePackage;

// The maker's servers in miniature, on a free loopback port and threads of its own: backend, analytics, time,
// content packages, a privacy page, a store page, and whatever else the build puts into its "www" folder.
// Destroying it waits for no client, only for a call that is being answered.
class EmbeddedServer {
 public:
  // Null when no port can be had.
  static std::unique_ptr<EmbeddedServer> Start();
  ~EmbeddedServer();

  // Ends in "/".
  const std::string& Address() const;
  // What befell its connections so far.
  Connections::Counts Tally() const;

  static std::string PackageFile(const CafePackage& package);

 private:
  struct State;
  EmbeddedServer();

  std::unique_ptr<State> state_;
};

}  // namespace zorvas

#pragma once

#include <httplib.h>

#include "standin/server/connections.h"

namespace zorvas {

// An HTTP server whose connections are served by Connections, one request each, within its limits. The
// library's own serving bounds each wait on a client but not their sum, and its threads are joined on stop.
class LimitedHttpServer : public httplib::Server {
 public:
  explicit LimitedHttpServer(const Connections::Limits& limits);
  Connections::Counts Tally() const { return connections_.Tally(); }

 private:
  bool process_and_close_socket(socket_t socket) override;

  // Last, so that its threads are joined before the rest of the server goes.
  Connections connections_;
};

}  // namespace zorvas

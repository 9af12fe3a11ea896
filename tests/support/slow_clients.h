#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace zorvas {

// Hostile loopback clients of one server: each sends its opening at once, then one byte of its trickle at
// every step, and never reads. They go on until the server closes them or their trickle runs out.
class SlowClients {
 public:
  struct Kind {
    const char* name;
    std::string opening;
    char trickle;             // 0: sends nothing after the opening
    bool tinyWindow = false;  // takes almost nothing of a reply in
  };
  static std::vector<Kind> Kinds() {
    return {
        {"idle", "", 0},
        {"request line", "GET /", 'a'},
        {"endless headers", "GET / HTTP/1.1\r\nX-A: ", 'a'},
        {"slow body", "POST /x HTTP/1.1\r\nContent-Length: 60000\r\n\r\n", 'a'},
        {"reply never read", "GET /DorvanaZorvas/ZorvaCafe_Oct19 HTTP/1.1\r\n\r\n", 0, true},
    };
  }

  SlowClients(int port, const Kind& kind, int count) {
    for (int i = 0; i < count; ++i) {
      const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (kind.tinyWindow) {
        const int bytes = 1024;
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
      }
      sockaddr_in address{
          .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
      if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        continue;
      }
      ::send(socket, kind.opening.data(), kind.opening.size(), MSG_NOSIGNAL);
      clients_.push_back({socket, kind.trickle});
    }
  }
  ~SlowClients() {
    for (const Client& client : clients_) ::close(client.socket);
  }

  int Connected() const { return static_cast<int>(clients_.size()); }
  int ClosedByServer() const {
    return static_cast<int>(std::ranges::count_if(clients_, [](const Client& c) { return c.closed; }));
  }

  // Steps until every client is closed or `steps` have passed; true when all were closed.
  bool RunUntilClosed(int steps, std::chrono::milliseconds step = std::chrono::milliseconds(100)) {
    for (int i = 0; i < steps && ClosedByServer() < Connected(); ++i) {
      for (Client& client : clients_) Step(client);
      std::this_thread::sleep_for(step);
    }
    return ClosedByServer() == Connected();
  }

 private:
  struct Client {
    int socket;
    char trickle;
    bool closed = false;
  };

  static void Step(Client& client) {
    if (client.closed) return;
    pollfd event{.fd = client.socket, .events = 0, .revents = 0};
    ::poll(&event, 1, 0);
    // A reply that the client takes in is no closing; only the end of the stream or an error is.
    char peek = 0;
    const ssize_t peeked = ::recv(client.socket, &peek, 1, MSG_PEEK | MSG_DONTWAIT);
    const bool ended = peeked == 0 || (peeked < 0 && errno != EAGAIN);
    const bool failed =
        (event.revents & (POLLHUP | POLLERR)) != 0 ||
        (client.trickle && ::send(client.socket, &client.trickle, 1, MSG_NOSIGNAL) < 0 && errno != EAGAIN);
    client.closed = ended || failed;
  }

  std::vector<Client> clients_;
};

}  // namespace zorvas

#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvas {

// The embedded server's accepted sockets, served on a few threads of their own. Any local program can reach
// the port, hold connections open and feed them a byte at a time, so no client may hold a thread for long:
// - each exchange, from the moment a thread takes it up to the last byte of its reply, has a total limit;
// - each wait on the client (to read or to write) ends after `patience`;
// - while sockets wait for a thread, the oldest connection that is waiting on its client, once older than
//   `patience`, is cut to make room; a client that sends its request at once, as the game's own do, is
//   served long before that;
// - beyond `queued` waiting sockets, a new one is closed at once, so that clients cannot take all the game's
//   file descriptors;
// - quitting cuts every connection, so it waits for no client, only for a handler that is running.
class Connections {
 public:
  using Duration = std::chrono::steady_clock::duration;
  struct Limits {
    Duration exchange;
    Duration patience;
    int threads;
    std::size_t queued;
  };
  // What befell the connections so far.
  struct Counts {
    int served = 0;     // taken up by a thread, however they ended
    int expired = 0;    // reached the exchange's limit
    int stalled = 0;    // the client did nothing for longer than the patience
    int cut = 0;        // made room for a socket that waited
    int refused = 0;    // found the queue full
    int abandoned = 0;  // cut or closed by quitting
  };

  // One connection, as its thread serves it.
  class Client {
   public:
    int Socket() const { return socket_; }
    // Until the socket can be read or written without blocking. False when the client took too long, the
    // exchange's time is up or the connection was cut.
    bool AwaitReadable() { return Await(/*write=*/false); }
    bool AwaitWritable() { return Await(/*write=*/true); }

   private:
    friend class Connections;
    Client(Connections& owner, int socket);
    bool Await(bool write);

    Connections& owner_;
    const int socket_;
    const std::chrono::steady_clock::time_point start_;
    bool waiting_ = false;  // on the client; guarded by the owner's lock
    bool cut_ = false;      // likewise
  };
  using Serve = std::function<void(Client&)>;

  Connections(const Limits& limits, Serve serve);
  // Quits: every connection is cut and every thread joined.
  ~Connections();
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  // Takes the socket over, to serve and close.
  void Add(int socket);
  Counts Tally() const;

 private:
  void Work();
  void Watch();
  // Under the lock: shut the socket down, which wakes its thread; the thread still closes it.
  void Cut(Client& client);

  const Limits limits_;
  const Serve serve_;
  mutable std::mutex mutex_;
  std::condition_variable work_;   // a socket waits, or quitting
  std::condition_variable watch_;  // likewise, for the warden
  std::deque<int> queue_;
  std::list<Client*> live_;  // in the order they were taken up
  Counts counts_;
  bool quitting_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace zorvas

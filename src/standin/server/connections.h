#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zorvas {

// The embedded server's accepted sockets. Any local program can reach the port, hold connections open and
// feed them a byte at a time, so no client may hold the server, nor the game's quitting, for long:
// - one thread gathers every request as it comes, and only a whole one is handed to the few threads that
//   serve, so that a crowd sending slowly takes none of them from the game's own clients, which send at once;
// - each exchange, from the accept to the last byte of its reply, has a total limit;
// - while a serving thread waits on its client (to read the rest, or to write), each wait ends after
//   `patience`; and while whole requests wait for a thread, a connection older than `patience` is cut to make
//   room, the oldest first, rather than wait on its client;
// - beyond `gathering` requests on their way or waiting for a thread the oldest is closed, so that clients
//   cannot take all the game's file descriptors, and one that sends more than `maxRequestBytes` is closed;
// - quitting cuts every connection, so it waits for no client, only for a handler that is running.
class Connections {
 public:
  using Duration = std::chrono::steady_clock::duration;
  using TimePoint = std::chrono::steady_clock::time_point;
  struct Limits {
    Duration exchange;
    Duration patience;
    int threads;
    std::size_t gathering;
    std::size_t maxRequestBytes;
  };
  // What befell the connections so far.
  struct Counts {
    int served = 0;     // handed to a thread, however they ended
    int expired = 0;    // reached the exchange's limit
    int stalled = 0;    // left a serving thread waiting for longer than the patience
    int cut = 0;        // made room for a whole request that waited
    int dropped = 0;    // overflowed the gathering, sent too much or ended before a whole request
    int abandoned = 0;  // cut or closed by quitting
  };
  // Whether the bytes hold a whole request, so that serving it need not wait on the client.
  using Whole = std::function<bool(std::string_view received)>;

  // One connection, as its thread serves it.
  class Client {
   public:
    int Socket() const { return socket_; }
    // What was gathered before the thread took it up.
    std::string TakeReceived() { return std::move(received_); }
    // Until the socket can be read or written without blocking. False when the client took too long, the
    // exchange's time is up or the connection was cut.
    bool AwaitReadable() { return Await(/*write=*/false); }
    bool AwaitWritable() { return Await(/*write=*/true); }

   private:
    friend class Connections;
    Client(Connections& owner, int socket, TimePoint start, std::string received);
    bool Await(bool write);
    // Under the owner's lock: counts the first way that the client was given up on. False.
    bool GiveUp(int& count);

    Connections& owner_;
    const int socket_;
    const TimePoint start_;
    std::string received_;
    bool waiting_ = false;  // on the client; guarded by the owner's lock
    bool cut_ = false;      // likewise
    bool gaveUp_ = false;   // on the client, which is then reset rather than sent the rest
    bool counted_ = false;  // in the tally, as given up on
  };
  using Serve = std::function<void(Client&)>;

  Connections(const Limits& limits, Whole whole, Serve serve);
  // Quits: every connection is cut or closed and every thread joined.
  ~Connections();
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  // Takes the socket over, to serve and close.
  void Add(int socket);
  Counts Tally() const;

 private:
  struct Request {
    int socket;
    TimePoint start;
    std::string received;
  };

  void Work();
  void Gather();
  // Reads what has come; false once the request is whole, or the socket closed.
  bool Receive(Request& request);
  // Under the lock: whole requests wait for a thread, and every thread is taken.
  bool Crowded() const;
  void MakeRoom();
  // Under the lock: shut the socket down, which wakes its thread; the thread still closes it.
  static void Cut(Client& client);

  const Limits limits_;
  const Whole whole_;
  const Serve serve_;
  const int wake_;  // an eventfd that stirs the gathering thread, or -1

  mutable std::mutex mutex_;
  std::condition_variable work_;  // a whole request waits, or quitting
  std::vector<int> arrived_;      // for the gathering thread to take
  std::deque<Request> whole_requests_;
  std::list<Client*> live_;  // in the order they were taken up
  Counts counts_;
  bool quitting_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace zorvas

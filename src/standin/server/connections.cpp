/*
 * Takes sockets from accept to close with one gathering thread and a few serving threads. Add
 * leaves a socket for the gathering thread, which polls it until its request is whole and then
 * queues it; a serving thread takes it up as a Client, runs the handler and closes it. A socket
 * has one holder at a time, and that holder closes it; others may only shut it down. The lists,
 * flags and counts that threads share are guarded by one mutex, which is released while a thread
 * polls or serves.
 */
#include "standin/server/connections.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

namespace zorvas {
namespace {

using std::chrono::steady_clock;

int Milliseconds(Connections::Duration duration) {
  // Rounded up, so that 0.4 ms left polls for 1 ms instead of spinning on 0. Negative durations
  // become 0, because poll takes a negative timeout as forever.
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(std::max(duration, {})).count());
}

}  // namespace

Connections::Client::Client(Connections& owner, int socket, TimePoint start, std::string received)
    : owner_(owner), socket_(socket), start_(start), received_(std::move(received)) {}

bool Connections::Client::Await(bool write) {
  const Limits& limits = owner_.limits_;
  std::unique_lock lock(owner_.mutex_);
  gaveUp_ = true;  // until it turns out otherwise
  for (;;) {
    if (cut_) return false;
    const Duration left = start_ + limits.exchange - steady_clock::now();
    if (left <= Duration::zero()) return GiveUp(owner_.counts_.expired);
    // Settled before the wait, as it tells what a timeout will mean. With a patience of 1 s, a
    // timeout with 0.6 s left is the exchange's limit, but with 4 s left it is a stalled client.
    const bool lastWait = left <= limits.patience;
    // Waiting would hold a thread that a whole request needs: room is made at once rather than at the
    // gathering thread's next turn.
    const bool yielding = owner_.Crowded() && steady_clock::now() - start_ >= limits.patience;
    // MakeRoom cuts only clients with this flag set, so a handler busy with its own work is not
    // interrupted.
    waiting_ = true;
    lock.unlock();
    pollfd ready{.fd = socket_, .events = static_cast<short>(write ? POLLOUT : POLLIN), .revents = 0};
    const int result = ::poll(&ready, 1, yielding ? 0 : Milliseconds(std::min(left, limits.patience)));
    // Saved at once, since taking the lock may change errno.
    const int error = errno;
    lock.lock();
    waiting_ = false;
    // Must come before the result is looked at: the shutdown in Cut also ends the poll, and the
    // socket would then pass for ready.
    if (cut_) return false;
    if (result > 0) {
      gaveUp_ = false;
      return true;
    }
    // A signal starts the wait over with the time left worked out anew, so signals cannot stretch
    // the exchange's limit.
    if (result < 0 && error == EINTR) continue;
    if (result != 0) return false;
    return GiveUp(yielding ? owner_.counts_.cut : lastWait ? owner_.counts_.expired : owner_.counts_.stalled);
  }
}

bool Connections::Client::GiveUp(int& count) {
  // Its handler may wait on it again, but it ended here.
  if (!counted_) ++count;
  counted_ = true;
  return false;
}

Connections::Connections(const Limits& limits, Whole whole, Serve serve)
    : limits_(limits),
      whole_(std::move(whole)),
      serve_(std::move(serve)),
      wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  for (int i = 0; i < limits_.threads; ++i) threads_.emplace_back([this] { Work(); });
  threads_.emplace_back([this] { Gather(); });
}

Connections::~Connections() {
  {
    const std::lock_guard lock(mutex_);
    quitting_ = true;
    for (Client* client : live_) {
      if (!client->cut_) Cut(*client);
      ++counts_.abandoned;
    }
  }
  // The serving threads sleep on the condition variable and the gathering thread in poll, so each
  // kind needs its own wake-up before the joins.
  work_.notify_all();
  if (wake_ >= 0) ::eventfd_write(wake_, 1);
  for (std::thread& thread : threads_) thread.join();
  if (wake_ >= 0) ::close(wake_);
}

void Connections::Add(int socket) {
  {
    const std::lock_guard lock(mutex_);
    if (quitting_) {
      ++counts_.abandoned;
      ::close(socket);
      return;
    }
    arrived_.push_back(socket);
  }
  if (wake_ >= 0) ::eventfd_write(wake_, 1);
}

Connections::Counts Connections::Tally() const {
  const std::lock_guard lock(mutex_);
  return counts_;
}

void Connections::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return quitting_ || !whole_requests_.empty(); });
    if (quitting_) return;
    Request request = std::move(whole_requests_.front());
    whole_requests_.pop_front();
    Client client(*this, request.socket, request.start, std::move(request.received));
    // The list points at an object on this thread's stack, so the entry must be erased, under the
    // lock, before this turn of the loop ends.
    const auto entry = live_.insert(live_.end(), &client);
    ++counts_.served;
    lock.unlock();
    serve_(client);
    lock.lock();
    live_.erase(entry);
    // A client that was given up on gets no more of the reply, nor the kernel's buffers for it.
    if (client.gaveUp_) {
      // Lingering for zero seconds makes close discard unsent data and reset the connection.
      const linger reset{.l_onoff = 1, .l_linger = 0};
      ::setsockopt(client.socket_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    // Only now, out of every other thread's reach, may the number be given back.
    ::close(client.socket_);
  }
}

void Connections::Gather() {
  std::list<Request> gathering;  // oldest first
  std::vector<pollfd> ready;
  for (;;) {
    {
      const std::lock_guard lock(mutex_);
      if (quitting_) break;
      for (const int socket : arrived_) gathering.push_back({socket, steady_clock::now(), {}});
      arrived_.clear();
      // Whole requests that wait for a thread hold their sockets too, so they count against the bound; the
      // oldest connection goes first, whichever it is.
      while (gathering.size() + whole_requests_.size() > limits_.gathering) {
        const bool wholeIsOlder =
            !whole_requests_.empty() &&
            (gathering.empty() || whole_requests_.front().start <= gathering.front().start);
        if (wholeIsOlder) {
          ::close(whole_requests_.front().socket);
          whole_requests_.pop_front();
        } else {
          ::close(gathering.front().socket);
          gathering.pop_front();
        }
        ++counts_.dropped;
      }
      MakeRoom();
    }

    // Even with no traffic the loop comes round this often, so that MakeRoom sees clients grow
    // older than the patience: every 250 ms for a patience of 1 s.
    auto wait = limits_.patience / 4;
    // Entry 0 is the wake-up and the rest follow the order of the gathering list, which the loop
    // below relies on. Poll skips a negative descriptor, so without an eventfd new sockets are
    // picked up when the wait times out.
    ready.assign(1, {.fd = wake_, .events = POLLIN, .revents = 0});
    for (const Request& request : gathering) {
      ready.push_back({.fd = request.socket, .events = POLLIN, .revents = 0});
      wait = std::min(wait, request.start + limits_.exchange - steady_clock::now());
    }
    if (::poll(ready.data(), ready.size(), Milliseconds(wait)) < 0 && errno != EINTR) break;
    if (ready[0].revents != 0) {
      eventfd_t ignored = 0;
      ::eventfd_read(wake_, &ignored);
    }

    auto request = gathering.begin();
    for (auto polled = ready.begin() + 1; polled != ready.end(); ++polled) {
      // Expiry wins over completion: a request that becomes whole after its time is up is closed,
      // not served.
      const bool expired = request->start + limits_.exchange <= steady_clock::now();
      if ((polled->revents == 0 || Receive(*request)) && !expired) {
        ++request;
        continue;
      }
      // Receive returns the same false for a whole request, a closed socket and one that reached
      // the size limit, so the bytes are checked again to tell them apart.
      const std::lock_guard lock(mutex_);
      if (expired) {
        ++counts_.expired;
        ::close(request->socket);
      } else if (whole_(request->received)) {
        whole_requests_.push_back(std::move(*request));
        work_.notify_one();
      } else {
        ++counts_.dropped;
        ::close(request->socket);
      }
      request = gathering.erase(request);
    }
  }
  for (const Request& request : gathering) ::close(request.socket);
  const std::lock_guard lock(mutex_);
  for (const int socket : arrived_) ::close(socket);
  // Serving threads leave on quitting without emptying the queue, so what still waits there is
  // closed here.
  for (const Request& request : whole_requests_) ::close(request.socket);
  counts_.abandoned += static_cast<int>(gathering.size() + arrived_.size() + whole_requests_.size());
  arrived_.clear();
  whole_requests_.clear();
}

bool Connections::Receive(Request& request) {
  std::array<char, 4096> buffer;
  // Never 0, because a request that reaches the limit leaves the list; a read of 0 bytes would
  // look like a closed socket. With 80000 of 81920 bytes held, at most 1920 more are read.
  const std::size_t room = limits_.maxRequestBytes - request.received.size();
  const ssize_t got = ::recv(request.socket, buffer.data(), std::min(buffer.size(), room), MSG_DONTWAIT);
  // Having nothing to read yet is no failure, so the request stays in the list.
  if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  request.received.append(buffer.data(), static_cast<std::size_t>(got));
  return got > 0 && request.received.size() < limits_.maxRequestBytes && !whole_(request.received);
}

bool Connections::Crowded() const {
  return !whole_requests_.empty() && live_.size() >= static_cast<std::size_t>(limits_.threads);
}

void Connections::MakeRoom() {
  if (!Crowded()) return;
  const auto now = steady_clock::now();
  // Clients cut earlier stay listed until their threads finish, and each will free one. Counting
  // them avoids cutting too many: with two requests waiting and one client already cut, one more
  // is cut.
  auto freeing = static_cast<std::size_t>(std::ranges::count_if(live_, [](Client* c) { return c->cut_; }));
  for (Client* client : live_) {
    if (freeing >= whole_requests_.size()) return;
    if (client->cut_ || !client->waiting_ || now - client->start_ < limits_.patience) continue;
    Cut(*client);
    client->GiveUp(counts_.cut);
    ++freeing;
  }
}

void Connections::Cut(Client& client) {
  client.cut_ = true;
  ::shutdown(client.socket_, SHUT_RDWR);
}

}  // namespace zorvas

#include "standin/server/connections.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zorvas {

using std::chrono::steady_clock;

Connections::Client::Client(Connections& owner, int socket)
    : owner_(owner), socket_(socket), start_(steady_clock::now()) {}

bool Connections::Client::Await(bool write) {
  const Limits& limits = owner_.limits_;
  std::unique_lock lock(owner_.mutex_);
  for (;;) {
    if (cut_) return false;
    const Duration left = start_ + limits.exchange - steady_clock::now();
    if (left <= Duration::zero()) {
      ++owner_.counts_.expired;
      return false;
    }
    const bool lastWait = left <= limits.patience;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::min(left, limits.patience));
    waiting_ = true;
    lock.unlock();
    pollfd ready{.fd = socket_, .events = static_cast<short>(write ? POLLOUT : POLLIN), .revents = 0};
    const int result = ::poll(&ready, 1, static_cast<int>(wait.count()));
    const int error = errno;
    lock.lock();
    waiting_ = false;
    if (cut_) return false;
    if (result > 0) return true;
    if (result < 0 && error == EINTR) continue;
    if (result == 0) ++(lastWait ? owner_.counts_.expired : owner_.counts_.stalled);
    return false;
  }
}

Connections::Connections(const Limits& limits, Serve serve) : limits_(limits), serve_(std::move(serve)) {
  for (int i = 0; i < limits_.threads; ++i) threads_.emplace_back([this] { Work(); });
  threads_.emplace_back([this] { Watch(); });
}

Connections::~Connections() {
  {
    const std::lock_guard lock(mutex_);
    quitting_ = true;
    for (Client* client : live_) {
      if (!client->cut_) Cut(*client);
      ++counts_.abandoned;
    }
    for (const int socket : queue_) ::close(socket);
    counts_.abandoned += static_cast<int>(queue_.size());
    queue_.clear();
  }
  work_.notify_all();
  watch_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Connections::Add(int socket) {
  const std::lock_guard lock(mutex_);
  if (quitting_ || queue_.size() >= limits_.queued) {
    ++(quitting_ ? counts_.abandoned : counts_.refused);
    ::close(socket);
    return;
  }
  queue_.push_back(socket);
  work_.notify_one();
  watch_.notify_one();
}

Connections::Counts Connections::Tally() const {
  const std::lock_guard lock(mutex_);
  return counts_;
}

void Connections::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return quitting_ || !queue_.empty(); });
    if (quitting_) return;
    Client client(*this, queue_.front());
    queue_.pop_front();
    const auto entry = live_.insert(live_.end(), &client);
    ++counts_.served;
    lock.unlock();
    serve_(client);
    lock.lock();
    live_.erase(entry);
    // Only now, out of every other thread's reach, may the number be given back.
    ::close(client.socket_);
  }
}

void Connections::Watch() {
  std::unique_lock lock(mutex_);
  while (!quitting_) {
    if (queue_.empty()) {
      watch_.wait(lock);
      continue;
    }
    const auto now = steady_clock::now();
    auto freeing = static_cast<std::size_t>(std::ranges::count_if(live_, [](Client* c) { return c->cut_; }));
    const bool full = live_.size() >= static_cast<std::size_t>(limits_.threads);
    for (Client* client : live_) {
      if (!full || freeing >= queue_.size()) break;
      if (client->cut_ || !client->waiting_ || now - client->start_ < limits_.patience) continue;
      Cut(*client);
      ++counts_.cut;
      ++freeing;
    }
    watch_.wait_for(lock, limits_.patience / 4);
  }
}

void Connections::Cut(Client& client) {
  client.cut_ = true;
  ::shutdown(client.socket_, SHUT_RDWR);
}

}  // namespace zorvas

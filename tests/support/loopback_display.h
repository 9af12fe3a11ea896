#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zorvas {

// Listens on loopback where an X display would, and turns away whatever comes to show something there, so
// that nothing waits for a button. With `holdFirst`, the first visitor instead waits for the display's
// greeting until Release(): a program stopped just as it opens its window.
class LoopbackDisplay {
 public:
  explicit LoopbackDisplay(bool holdFirst = false) : holdFirst_(holdFirst) {
    constexpr int kFirstPort = 6000;
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    for (number_ = 50; number_ < 100; ++number_) {
      address.sin_port = htons(kFirstPort + number_);
      if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
    }
    listen(listener_, 4);
    doorman_ = std::thread([this] {
      for (int visitor; (visitor = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::lock_guard lock(mutex_);
        if (++visits_ == 1 && holdFirst_) {
          held_ = visitor;
          came_.notify_all();
        } else {
          close(visitor);
        }
      }
    });
  }
  ~LoopbackDisplay() {
    Release();
    shutdown(listener_, SHUT_RDWR);
    doorman_.join();
    close(listener_);
  }

  std::string Name() const { return "127.0.0.1:" + std::to_string(number_); }
  int Visits() const {
    const std::lock_guard lock(mutex_);
    return visits_;
  }
  // Until the first visitor has come.
  void AwaitFirst() {
    std::unique_lock lock(mutex_);
    came_.wait(lock, [this] { return held_ >= 0; });
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    if (held_ >= 0) close(held_);
    held_ = -1;
  }

 private:
  const bool holdFirst_;
  int listener_ = -1;
  int number_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable came_;
  int visits_ = 0;
  int held_ = -1;
  std::thread doorman_;
};

}  // namespace zorvas

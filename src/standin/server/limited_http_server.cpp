/*
 * Answers HTTP requests through cpp-httplib while Connections does the waiting on clients. The
 * accepting thread passes each socket to Connections::Add; the handler given in the constructor
 * then wraps a client in a ClientStream, from which the library parses one request and to which it
 * writes the answer. WholeRequest judges whether the bytes gathered so far will do, and the stream
 * replays those bytes before it receives more from the socket.
 */
#include "standin/server/limited_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace zorvas {
namespace {

// Hands each accepted socket straight over, on the accepting thread.
class HandOver final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override { task(); }
  void shutdown() override {}
};

// A client's connection, where every read and write first waits within the Connections' limits.
class ClientStream final : public httplib::Stream {
 public:
  // Bytes gathered earlier count against maxBytes and must not exceed it, or the unsigned
  // subtraction wraps. received_ has to stay declared before left_, since members are initialised
  // in that order.
  ClientStream(Connections::Client& client, std::size_t maxBytes)
      : client_(client), received_(client.TakeReceived()), left_(maxBytes - received_.size()) {}

  bool is_readable() const override {
    return !received_.empty() || begin_ != end_ || client_.AwaitReadable();
  }
  bool is_writable() const override { return client_.AwaitWritable(); }

  ssize_t read(char* to, std::size_t size) override {
    if (!received_.empty()) {
      const std::size_t taken = std::min(size, received_.size() - receivedTaken_);
      std::memcpy(to, received_.data() + receivedTaken_, taken);
      if ((receivedTaken_ += taken) == received_.size()) received_.clear();
      return static_cast<ssize_t>(taken);
    }
    if (begin_ == end_) {
      const ssize_t got = Receive();
      if (got <= 0) return got;
      begin_ = 0;
      end_ = static_cast<std::size_t>(got);
    }
    const std::size_t taken = std::min(size, end_ - begin_);
    std::memcpy(to, buffer_.data() + begin_, taken);
    begin_ += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* from, std::size_t size) override {
    for (;;) {
      if (!client_.AwaitWritable()) return -1;
      // MSG_DONTWAIT leaves all waiting to AwaitWritable. Without MSG_NOSIGNAL, a client that hung
      // up would raise SIGPIPE, which by default ends the process.
      const ssize_t sent = ::send(client_.Socket(), from, size, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent >= 0 || !Retry()) return sent;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(::getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Name(::getsockname, ip, port); }
  socket_t socket() const override { return client_.Socket(); }

 private:
  static bool Retry() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

  ssize_t Receive() {
    for (;;) {
      // A spent allowance is an error: recv with a length of 0 would return 0, which reads as the
      // client's end of stream.
      if (left_ == 0 || !client_.AwaitReadable()) return -1;
      const ssize_t got =
          ::recv(client_.Socket(), buffer_.data(), std::min(buffer_.size(), left_), MSG_DONTWAIT);
      if (got > 0) left_ -= static_cast<std::size_t>(got);
      if (got >= 0 || !Retry()) return got;
    }
  }

  template <typename Query>
  void Name(Query query, std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    std::array<char, INET_ADDRSTRLEN> text{};
    // On failure ip and port keep what the caller put there.
    if (query(client_.Socket(), reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        address.sin_family != AF_INET || !::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
      return;
    }
    ip = text.data();
    port = ntohs(address.sin_port);
  }

  Connections::Client& client_;
  std::string received_;  // gathered before, and read first
  std::size_t receivedTaken_ = 0;
  std::size_t left_;  // that the client may still send
  std::array<char, 4096> buffer_{};
  std::size_t begin_ = 0, end_ = 0;
};

// Whether the head has ended, and the body that it announces has come. A head that the server would refuse
// counts as whole, so that the server refuses it.
bool WholeRequest(std::string_view received) {
  std::size_t end = received.find("\r\n\r\n");
  if (end == std::string_view::npos) return false;
  end += 4;
  std::string head(received.substr(0, end));
  std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
  // The length of such a body is not known from the head, so the rest is left to the stream, where
  // left_ still bounds it. The leading line feed ties the match to the start of a header line.
  if (head.find("\ntransfer-encoding:") != std::string::npos) return true;
  const std::size_t field = head.find("\ncontent-length:");
  if (field == std::string::npos) return true;
  std::size_t length = 0;
  // 16 is the length of the searched text, line feed and colon included. The blank line that ends
  // the head guarantees a character to find and stops the number.
  const char* digits = head.c_str() + head.find_first_not_of(' ', field + 16);
  const auto [past, error] = std::from_chars(digits, head.c_str() + head.size(), length);
  // With a length of 5 and 3 bytes after the head this is false; a length that is no number or
  // overflows gives true.
  return error != std::errc() || received.size() - end >= length;
}

}  // namespace

LimitedHttpServer::LimitedHttpServer(const Connections::Limits& limits)
    : connections_(limits, WholeRequest, [this, limits](Connections::Client& client) {
        ClientStream stream(client, limits.maxRequestBytes);
        bool closed = false;
        process_request(stream, /*close_connection=*/true, closed, nullptr);
      }) {
  new_task_queue = [] { return new HandOver; };
}

// Returns without closing the socket, which connections_ has taken over.
bool LimitedHttpServer::process_and_close_socket(socket_t socket) {
  connections_.Add(socket);
  return true;
}

}  // namespace zorvas

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zorvas {

// A real HTTP server on a loopback port, which answers as the test tells it to and remembers what it was
// asked. Paths are matched by their end.
class FakeServer {
 public:
  enum class Fault {
    kNone,
    kCutOff,   // hangs up halfway through the body
    kStall,    // goes silent halfway through the body
    kTrickle,  // one byte at a time, over about two seconds or `secondsPerByte` each
  };

  struct Answer {
    std::string body;
    int status = 200;
    std::vector<std::string> cookies;
    Fault fault = Fault::kNone;
    std::string location;  // for a redirect
    double secondsPerByte = 0;
  };

  struct Visit {
    std::string path;
    std::string body;
    std::string contentType;
    std::string cookie;
  };

  FakeServer();
  ~FakeServer();

  // Ends in "/".
  std::string Address() const;
  // Paths without an answer get a 404.
  void On(const std::string& pathEnd, Answer answer);
  // Forgets the visits it returns.
  std::vector<Visit> Take(const std::string& pathEnd);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// An address that refuses connections.
inline constexpr char kDeadAddress[] = "http://127.0.0.1:1/";

}  // namespace zorvas

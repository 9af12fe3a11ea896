/*
 * Answers HTTP requests on a thread of its own with whatever the test registered, and records each
 * request. Serve takes a copy of the answer from Record, then either sends it whole or hands the
 * body to SendFaultily, which slows it down or breaks it off. The test's thread and the server's
 * threads share the answers and visits under one mutex, and an atomic flag tells waiting handlers
 * to give up when the server closes.
 */
#include "services/fake_server.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace zorvas {

using namespace std::chrono_literals;

struct FakeServer::State {
  httplib::Server http;
  int port = 0;
  std::thread listener;
  std::atomic<bool> closing = false;
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::vector<Visit> visits;

  // Returns a copy, so the lock is not held during a slow reply and the test may register another
  // answer meanwhile. The visit is recorded even when the reply is a 404.
  Answer Record(const httplib::Request& request) {
    const std::lock_guard lock(mutex);
    visits.push_back({request.path, request.body, request.get_header_value("Content-Type"),
                      request.get_header_value("Cookie")});
    // The first match in the map's sorted order wins, not the longest. With "ab" and "b"
    // registered, a path ending in "ab" gets the answer for "ab", which sorts first.
    for (const auto& [pathEnd, answer] : answers) {
      if (request.path.ends_with(pathEnd)) return answer;
    }
    return {.body = "Not found", .status = 404};
  }

  bool SendFaultily(const Answer& answer, std::size_t offset, httplib::DataSink& sink) const {
    // httplib calls again with the next offset until the body is complete, so each call sends one
    // byte. Without a set pace the gap is two seconds divided by the size: 40 bytes go out 0.05
    // seconds apart.
    if (answer.fault == Fault::kTrickle) {
      const auto gap = answer.secondsPerByte > 0 ? std::chrono::duration<double>(answer.secondsPerByte)
                                                 : std::chrono::duration<double>(2.0 / answer.body.size());
      for (const auto until = std::chrono::steady_clock::now() + gap;
           !closing && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(5ms);
      return !closing && sink.write(&answer.body[offset], 1);
    }
    // The header has announced the full length, so stopping at half, 5 bytes of 10, is visible to
    // the client as a broken transfer. Returning false makes httplib drop the connection.
    sink.write(answer.body.data(), answer.body.size() / 2);
    while (answer.fault == Fault::kStall && !closing) std::this_thread::sleep_for(5ms);
    return false;
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    const Answer answer = Record(request);
    response.status = answer.status;
    for (const std::string& cookie : answer.cookies) response.set_header("Set-Cookie", cookie);
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (answer.fault == Fault::kNone) return response.set_content(answer.body, "text/plain");
    // The provider runs after this method has returned, so it holds its own copy of the answer.
    response.set_content_provider(answer.body.size(), "text/plain",
                                  [this, answer](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    return SendFaultily(answer, offset, sink);
                                  });
  }
};

FakeServer::FakeServer() : state_(std::make_unique<State>()) {
  State& state = *state_;
  const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
    state.Serve(request, response);
  };
  // The empty socket options replace httplib's defaults, which let a port be reused. Without
  // delay, a trickled byte leaves at once instead of being gathered with later ones.
  state.http.Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true).set_socket_options([](socket_t) {});
  state.port = state.http.bind_to_any_port("127.0.0.1");
  // Thrown before the thread starts, since destroying a thread that is still joinable would end
  // the program.
  if (state.port < 0) throw std::runtime_error("no loopback port");
  // The constructor then waits until the server runs; stopping one that does not run yet has no
  // effect, and the join in the destructor could wait forever.
  state.listener = std::thread([&state] { state.http.listen_after_bind(); });
  while (!state.http.is_running()) std::this_thread::yield();
}

FakeServer::~FakeServer() {
  // Set first, so that stalled and trickling handlers leave their loops; otherwise the join would
  // wait for them without end.
  state_->closing = true;
  state_->http.stop();
  state_->listener.join();
}

std::string FakeServer::Address() const { return "http://127.0.0.1:" + std::to_string(state_->port) + "/"; }

void FakeServer::On(const std::string& pathEnd, Answer answer) {
  const std::lock_guard lock(state_->mutex);
  state_->answers[pathEnd] = std::move(answer);
}

std::vector<FakeServer::Visit> FakeServer::Take(const std::string& pathEnd) {
  const std::lock_guard lock(state_->mutex);
  std::vector<Visit> taken, kept;
  // An empty path end matches every visit. Both lists keep the order of arrival.
  for (const Visit& visit : state_->visits) (visit.path.ends_with(pathEnd) ? taken : kept).push_back(visit);
  state_->visits = kept;
  return taken;
}

}  // namespace zorvas

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvas::platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class Redirects {
  kSameOrigin,  // for anything that carries a secret: another scheme, host or port is refused
  kAnywhere,    // within http and https, never from https down to http
};

struct HttpRequest {
  std::string url;                  // http or https only
  std::optional<std::string> body;  // makes it a POST
  HttpHeaders headers;
  Redirects redirects = Redirects::kSameOrigin;
  double timeoutSeconds = 0;  // for the whole transfer; 0 is no limit
  // Fails once fewer than stallSeconds * stallBytesPerSecond bytes (and at least one) have come in the last
  // stallSeconds, so that a server can hold a transfer neither by silence nor by a trickle. 0 is no limit.
  int stallSeconds = 30;
  int stallBytesPerSecond = 1024;
  std::size_t maxReplyBytes = 4 << 20;
};

// One request's progress and outcome. It changes only inside HttpClient::Poll() and Wait().
struct HttpTransfer {
  bool done = false;
  float progress = 0;  // of the download, 0 to 1
  std::string error;   // why the transfer itself failed; empty when a whole reply came, whatever its status
  int status = 0;
  HttpHeaders headers;
  std::string body;

  // The transfer itself went through: a whole reply came, whatever its status.
  bool ReplyArrived() const { return done && error.empty(); }
  // And its status says that it is the answer asked for: an error page is not, nor a redirect that was not
  // followed.
  bool ReplyArrivedWith2xx() const { return ReplyArrived() && status >= 200 && status < 300; }
  // Or a redirect that was not followed, where only an error status is a failure. A redirect that was
  // refused is a failure of the transfer itself.
  bool ReplyArrivedWithoutErrorStatus() const { return ReplyArrived() && status < 400; }
  // `error`, or the HTTP status in words.
  std::string ErrorText() const;
  // The name is matched without case; repeated headers are joined with "; ". Empty when absent.
  std::string Header(std::string_view name) const;
};

using HttpHandle = std::shared_ptr<const HttpTransfer>;

// Runs HTTP requests without ever blocking a frame. Certificates are verified.
class HttpClient {
 public:
  explicit HttpClient(bool offline = false);
  ~HttpClient();

  // The request runs to its end even when the handle is dropped. It is never done before the next Poll().
  HttpHandle Send(HttpRequest request);
  // A download that carries nothing but its address, so it may follow a redirect to anywhere.
  HttpHandle Get(std::string url) { return Send({.url = std::move(url), .redirects = Redirects::kAnywhere}); }

  // Moves the transfers on; call once a frame.
  void Poll();
  // Blocks until nothing is in flight, at most `seconds` of real time. For quitting, the driver and tests.
  void Wait(double seconds);
  int InFlight() const;

  // While offline the device counts as having no network and every new request fails.
  void SetOffline(bool offline) { offline_ = offline; }
  bool Online() const { return !offline_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  bool offline_;
};

}  // namespace zorvas::platform

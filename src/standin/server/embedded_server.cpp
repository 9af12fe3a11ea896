/*
 * Runs an HTTP server inside the game, on the loopback address and a port that the system picks.
 * The constructor registers every route: keyed backend calls, analytics, the time, packages and
 * pages. Start binds the port, records the address and listens on a task of its own; the
 * destructor stops that task, waits for it and logs the connections that ended early. Handlers
 * that need accounts share one Backend, which does its own locking.
 */
#include "standin/server/embedded_server.h"

#include <httplib.h>

#include <future>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/host.h"
#include "services/analytics/custom_analytics.h"
#include "services/backend/http_request_handler.h"
#include "services/packages/cafe_package.h"
#include "services/time/http_time_request_handler.h"
#include "services/wire/harrowmint_constants.h"
#include "services/wire/reply.h"
#include "standin/server/backend.h"
#include "standin/server/limited_http_server.h"
#include "standin/server/pages.h"

namespace zorvas {
namespace {

using namespace HarrowmintConstants;
using httplib::Request;
using httplib::Response;
using nlohmann::ordered_json;

constexpr char kLoopback[] = "127.0.0.1";
// 64 KiB, or 65,536 bytes. The limit on a whole request adds 16 KiB, which leaves room for the
// request line and headers: 81,920 bytes in all.
constexpr std::size_t kMaxBodyBytes = 64 << 10;
// The exchange's limit is a few times what the largest package takes to reach a game that reads it a frame
// at a time.
constexpr Connections::Limits kLimits{.exchange = std::chrono::seconds(10),
                                      .patience = std::chrono::seconds(1),
                                      .threads = 8,
                                      .gathering = 128,
                                      .maxRequestBytes = kMaxBodyBytes + (16 << 10)};

std::string WebFolder() { return platform::Host::Current().contentDir + "/../www"; }

}  // namespace

// The handlers run on the server's threads, so they touch nothing of the game but its clock.
struct EmbeddedServer::State {
  using Call = std::function<ordered_json(const Reply& body)>;

  // Declared before the server and so destroyed after it, because the handlers registered there
  // call into the backend.
  Backend backend{DataPath("server/accounts.json"), WallClock()};
  LimitedHttpServer http{kLimits};
  std::string address;
  std::future<void> listening;

  // Without a `key` the call is open to anyone.
  void AddCall(const std::string& path, const std::optional<std::string>& key, const Call& call) {
    // The key and the call are copied into the handler, which runs long after the arguments of
    // AddCall are gone.
    http.Post("/" + path, [key, call](const Request& request, Response& response) {
      const Reply body = Reply::Parse(request.body);
      // A body without a key yields an empty optional, which does not equal a set one, so the call
      // is refused. Without a required key the body's own is not looked at.
      const bool admitted = !key || body[ATTRIBUTE_SECRET_KEY].Text() == key;
      // The call runs only when admitted. A refusal is told in the JSON alone, since no HTTP error
      // status is set here.
      response.set_content(CompactJson(admitted ? call(body) : Backend::Refusal("Wrong key")),
                           "application/json");
      if (!request.has_header("Cookie")) response.set_header("Set-Cookie", "PHPSESSID=embedded; path=/");
    });
  }

  void AddBackend() {
    using enum TARVO_HTTP_STATE;
    const auto path = HttpRequestHandler::getUrl;
    const std::string key = SecretKey_TarvoService();
    AddCall(path(GET_COUNTRY), key, [](const Reply&) { return Backend::Country(); });
    AddCall(path(WELCOME_API), key, [this](const Reply& body) { return backend.Welcome(body); });
    AddCall(path(DELETE_ACC), key, [this](const Reply& body) { return backend.Delete(body); });
  }

  // Agrees to everything and keeps nothing.
  void AddAnalytics() {
    using enum ANALYTICS_STATE;
    const Call accept = [](const Reply&) {
      return ordered_json{{Result_ATTRIBUTE, "OK"}, {ATTRIBUTE_USER_ID, 1}};
    };
    for (const auto call :
         {CREATE_ANALYTICS_PROFILE, UPDATE_OR_GET_ANALYTICS_PROFILE, FIRE_EVENT, GET_SESSION_EVENT}) {
      AddCall(CustomAnalytics::getUrl(call), secretkey_analytics(), accept);
    }
    // These two are registered without a key, so they are accepted whatever the body holds.
    for (const auto call : {CLOSE_SESSION, UPDATE_GENERAL_PARAMETERS}) {
      AddCall(CustomAnalytics::getUrl(call), std::nullopt, accept);
    }
  }

  void AddTime() {
    http.Get(fmt::format("/{}", HttpTimeRequestHandler::kPath),
             [&clock = WallClock()](const Request&, Response& response) {
               // Plain text with whole seconds, for example OK_1700000000.
               response.set_content(fmt::format("OK_{}", clock.UnixSeconds()), "text/plain");
             });
  }

  void AddPackages() {
    for (const CafePackage& package : kCafePackages) {
      // The path is fixed at registration, but the file is read anew for each request. A package
      // that is missing gives 404 and is served as soon as it is there, without a restart.
      const auto serve = [file = PackageFile(package)](const Request&, Response& response) {
        const platform::FileContents zip = platform::ReadFile(file);
        response.status = zip ? 200 : 404;
        response.set_content(zip.bytes, "application/zip");
      };
      // The same file answers under both folders, so it does not matter which of the two addresses
      // a client uses.
      for (const char* folder : {kContentServerPackages, kWebServerPackages}) {
        http.Get(fmt::format("/{}{}", folder, package.fileName), serve);
      }
    }
  }

  void AddPage(const char* pattern, const std::string& html) {
    // The page is copied into the handler, as the reference may not outlive this call.
    http.Get(pattern, [html](const Request&, Response& response) {
      response.set_content(html, "text/html; charset=utf-8");
    });
  }
};

EmbeddedServer::EmbeddedServer() : state_(std::make_unique<State>()) {
  httplib::Server& http = state_->http;
  // By default the port could be shared with another program.
  http.set_socket_options([](socket_t) {});
  http.set_tcp_nodelay(true).set_payload_max_length(kMaxBodyBytes);

  state_->AddBackend();
  state_->AddAnalytics();
  state_->AddTime();
  state_->AddPackages();
  state_->AddPage("/TarvoPrivacy/privacy_policy.html", PrivacyPage());
  // The server matches this path as a regular expression, so one route serves both the details and
  // the developer address.
  state_->AddPage("/store/apps/(details|developer)", StorePage());
  http.set_mount_point("/", WebFolder());
}

std::unique_ptr<EmbeddedServer> EmbeddedServer::Start() {
  std::unique_ptr<EmbeddedServer> server(new EmbeddedServer);
  State& state = *server->state_;
  const int port = state.http.bind_to_any_port(kLoopback);
  // The destructor runs on this path too, with no listening task, which is why it checks that the
  // future is valid.
  if (port < 0) return nullptr;
  state.address = fmt::format("http://{}:{}/", kLoopback, port);
  // The port is bound by now, so the address is final before the task starts. The task may keep a
  // reference to the state because that lives on the heap and does not move when the server's
  // pointer is returned.
  state.listening = std::async(std::launch::async, [&state] { state.http.listen_after_bind(); });
  return server;
}

EmbeddedServer::~EmbeddedServer() {
  // Stopping does nothing until the thread has begun to listen.
  while (state_->listening.valid() &&
         state_->listening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    // Looks again every millisecond until the server runs and can be stopped. If listening ends by
    // itself first, the future becomes ready and the loop ends without a stop.
    if (!state_->http.is_running()) continue;
    state_->http.stop();
    break;
  }
  // The counts are read only after listening has ended, since stopping can still add to them.
  if (state_->listening.valid()) state_->listening.wait();
  const Connections::Counts counts = state_->http.Tally();
  // Not "embedded": the word is the stand-in's session cookie, which the log masks.
  if (counts.expired + counts.stalled + counts.cut + counts.dropped + counts.abandoned > 0) {
    Log("The stand-in server ended {} connections at their time limit, {} whose client fell silent, {} to "
        "make "
        "room, {} that overflowed, sent too much or too little and {} on quitting",
        counts.expired, counts.stalled, counts.cut, counts.dropped, counts.abandoned);
  }
}

Connections::Counts EmbeddedServer::Tally() const { return state_->http.Tally(); }

const std::string& EmbeddedServer::Address() const { return state_->address; }

std::string EmbeddedServer::PackageFile(const CafePackage& package) {
  return WebFolder() + "/packages/" + package.fileName;
}

}  // namespace zorvas

#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
#include <list>
#include <optional>
#include <utility>

#include "platform/log.h"

namespace zorvas::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 5;
constexpr char kProtocols[] = "http,https";
constexpr long kReceiveBufferBytes = 512 << 10;  // a frame's worth of a fast download

// A request on its way, with what curl needs kept alive for it.
struct Job {
  HttpRequest request;
  std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};  // null when refused
  int redirectsFollowed = 0;
  std::size_t received = 0;  // also of the replies that redirected
  // (when, bytes received by then), a tenth of the stall window apart, reaching back over the whole window.
  std::deque<std::pair<SteadyClock::time_point, std::size_t>> marks{{SteadyClock::now(), 0}};
};

std::size_t OnBody(char* data, std::size_t, std::size_t size, void* context) {
  Job& job = *static_cast<Job*>(context);
  job.received += size;
  if (job.transfer->body.size() + size > job.request.maxReplyBytes) {
    job.transfer->error = "the reply is too large";
    return 0;
  }
  job.transfer->body.append(data, size);
  curl_off_t total = 0;
  curl_easy_getinfo(job.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  if (total > 0)
    job.transfer->progress = std::min(1.0f, static_cast<float>(job.transfer->body.size()) / total);
  return size;
}

// Why the transfer has to give up for want of progress, or nothing.
const char* Stall(Job& job, SteadyClock::time_point now) {
  if (job.request.stallSeconds <= 0) return nullptr;
  const auto window = std::chrono::seconds(job.request.stallSeconds);
  auto& marks = job.marks;
  if (now - marks.back().first >= window / 10) marks.emplace_back(now, job.received);
  while (marks.size() > 1 && marks[1].first <= now - window) marks.pop_front();
  if (marks.front().first > now - window) return nullptr;  // younger than the window
  const std::size_t came = job.received - marks.front().second;
  const std::size_t needed =
      static_cast<std::size_t>(job.request.stallSeconds) * job.request.stallBytesPerSecond;
  if (came == 0) return "the server stopped sending";
  return came < needed ? "the server sends too slowly" : nullptr;
}

// Scheme, host and port, with the port filled in where the address leaves it out.
struct Origin {
  std::string scheme, host, port;  // as the address writes them

  // Names have no case.
  bool operator==(const Origin& other) const {
    const auto sameLetter = [](unsigned char a, unsigned char b) {
      return std::tolower(a) == std::tolower(b);
    };
    return std::ranges::equal(scheme, other.scheme, sameLetter) &&
           std::ranges::equal(host, other.host, sameLetter) && port == other.port;
  }
  // All that a line may tell of an address: its path and query may hold anything, keys included.
  std::string Text() const { return fmt::format("{}://{}:{}", scheme, host, port); }
};

std::optional<Origin> OriginOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed{curl_url(), curl_url_cleanup};
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  Origin origin;
  for (const auto& [part, text] :
       {std::pair{CURLUPART_SCHEME, &origin.scheme}, std::pair{CURLUPART_HOST, &origin.host},
        std::pair{CURLUPART_PORT, &origin.port}}) {
    char* got = nullptr;
    if (curl_url_get(parsed.get(), part, &got, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
    *text = got;
    curl_free(got);
  }
  return origin;
}

std::string OriginText(const std::optional<Origin>& origin) {
  return origin ? origin->Text() : "an address that does not parse";
}

void Configure(Job& job) {
  const HttpRequest& request = job.request;
  job.easy.reset(curl_easy_init());
  CURL* easy = job.easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  if (request.redirects == Redirects::kAnywhere) {
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  }
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Giving up on a request must not wait for a name lookup that hangs.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, request.url.starts_with("http://127.0.0.1:") ? "*" : nullptr);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
  // An idle connection would hold one of the embedded server's few threads.
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  if (request.body) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
  }
  for (const auto& [name, value] : request.headers) {
    job.headers.reset(curl_slist_append(job.headers.release(), fmt::format("{}: {}", name, value).c_str()));
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job.headers.get());
}

// curl would post the body, key and all, to wherever a 307 points, so a request that must stay with its
// server follows its redirects here. True when it goes on.
bool FollowToSameOrigin(Job& job, CURLM* multi) {
  CURL* easy = job.easy.get();
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  char* location = nullptr;
  curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
  if (job.request.redirects != Redirects::kSameOrigin || status < 300 || status >= 400 || !location) {
    return false;
  }
  const std::string target = location;
  const std::optional<Origin> from = OriginOf(job.request.url), to = OriginOf(target);
  if (!to || to != from || job.redirectsFollowed == kMaxRedirects) {
    Log("Refused the redirect from {} to {}", OriginText(from), OriginText(to));
    // A failure, not a reply: what the redirecting answer says is not the server's word on the call.
    job.transfer->error = "refused a redirect to another server";
    return false;
  }
  curl_multi_remove_handle(multi, easy);
  curl_easy_setopt(easy, CURLOPT_URL, target.c_str());
  if (status == 303 || ((status == 301 || status == 302) && job.request.body)) {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);  // as browsers and curl itself do
  }
  ++job.redirectsFollowed;
  job.transfer->body.clear();
  job.transfer->progress = 0;
  curl_multi_add_handle(multi, easy);
  return true;
}

void ReadOutcome(Job& job, CURLcode result) {
  HttpTransfer& transfer = *job.transfer;
  if (result != CURLE_OK) {
    if (transfer.error.empty()) transfer.error = curl_easy_strerror(result);
    return;
  }
  long status = 0;
  curl_easy_getinfo(job.easy.get(), CURLINFO_RESPONSE_CODE, &status);
  transfer.status = static_cast<int>(status);
  transfer.progress = 1;
  curl_header* header = nullptr;
  while ((header = curl_easy_nextheader(job.easy.get(), CURLH_HEADER, -1, header))) {
    transfer.headers.emplace_back(header->name, header->value);
  }
}

}  // namespace

std::string HttpTransfer::ErrorText() const {
  return error.empty() ? fmt::format("HTTP status {}", status) : error;
}

std::string HttpTransfer::Header(std::string_view name) const {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  std::string joined;
  for (const auto& [key, value] : headers) {
    if (std::ranges::equal(key, name, sameLetter)) joined += (joined.empty() ? "" : "; ") + value;
  }
  return joined;
}

struct HttpClient::State {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  std::list<Job> jobs;

  void Detach(Job& job) const {
    if (job.easy) curl_multi_remove_handle(multi.get(), job.easy.get());
  }
};

HttpClient::HttpClient(bool offline) : offline_(offline) {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  state_ = std::make_unique<State>();
}

HttpClient::~HttpClient() {
  for (Job& job : state_->jobs) state_->Detach(job);
}

HttpHandle HttpClient::Send(HttpRequest request) {
  Job& job = state_->jobs.emplace_back();
  job.request = std::move(request);
  if (offline_) {
    job.transfer->error = "no network";
  } else if (!job.request.url.starts_with("http://") && !job.request.url.starts_with("https://")) {
    job.transfer->error = "not an HTTP address";
  } else {
    Configure(job);
    curl_multi_add_handle(state_->multi.get(), job.easy.get());
  }
  return job.transfer;
}

void HttpClient::Poll() {
  if (state_->jobs.empty()) return;
  int count = 0;
  curl_multi_perform(state_->multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(state_->multi.get(), &count)) {
    Job& job =
        *std::ranges::find(state_->jobs, message->easy_handle, [](const Job& j) { return j.easy.get(); });
    const CURLcode result = message->data.result;
    if (result == CURLE_OK && FollowToSameOrigin(job, state_->multi.get())) continue;
    ReadOutcome(job, result);
    job.transfer->done = true;
  }
  const SteadyClock::time_point now = SteadyClock::now();
  for (Job& job : state_->jobs) {
    HttpTransfer& transfer = *job.transfer;
    if (!transfer.done) {
      if (const char* stall = Stall(job, now)) transfer.error = stall;
    }
    if (!transfer.error.empty()) {
      transfer.body.clear();
      transfer.done = true;
    }
    if (transfer.done) state_->Detach(job);
  }
  state_->jobs.remove_if([](const Job& job) { return job.transfer->done; });
}

void HttpClient::Wait(double seconds) {
  constexpr int kNapMilliseconds = 2;
  const auto deadline = SteadyClock::now() + std::chrono::duration<double>(seconds);
  for (Poll(); InFlight() > 0 && SteadyClock::now() < deadline; Poll()) {
    curl_multi_poll(state_->multi.get(), nullptr, 0, kNapMilliseconds, nullptr);
  }
}

int HttpClient::InFlight() const { return static_cast<int>(state_->jobs.size()); }

}  // namespace zorvas::platform

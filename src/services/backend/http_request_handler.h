#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/signal.h"
#include "engine/singleton.h"
#include "services/wire/json_session.h"
#include "services/wire/request_pool.h"

namespace zorvas {

class Reply;

enum class TARVO_HTTP_STATE { WELCOME_API, GET_COUNTRY, DELETE_ACC, CREATE_ACC };

// Why DELETE_ACC did not delete: no reply came (no network, a broken transfer, a time-out), or the server
// answered with an error status or a refusal.
enum class DeleteFailure { kNoConnection, kRefused };

// One call to the backend, from sending it to acting on its reply.
class HttpRequest : public Component {
 public:
  void request(const std::string& url, TARVO_HTTP_STATE _state, const nlohmann::ordered_json& jc);

 private:
  Routine apiRequest(std::string jsonString, std::string url);
  void responce(const std::string& json);
  void OnCreateAcc(const Reply& resultJson, bool giveCallBack);

  TARVO_HTTP_STATE state = TARVO_HTTP_STATE::WELCOME_API;
};

// The client of the maker's backend. On its first frame it asks for the player's country and then sends the
// welcome call, whose reply confirms the guest account and brings the server-driven settings. No call is
// retried, and a failure only reaches the log, save a deletion's, which the about screen tells the player.
class HttpRequestHandler : public Singleton<HttpRequestHandler> {
 public:
  static constexpr int poolSize = 4;

  // Sends one call and returns at once.
  void addHttpRequest(TARVO_HTTP_STATE state);

  // The path below the base URL.
  static std::string getUrl(TARVO_HTTP_STATE state);
  static std::string getBaseURL();
  static std::string getAbsoluteUrl(const std::string& relative_url);

  // The backend no longer has the account that this device knew. WipeLocalAccount() clears it.
  bool isDataDeletedFromServer = false;

  // How DELETE_ACC ended: done on the server (nothing local is wiped yet), or refused or unanswered.
  Signal<> deleteSucceeded;
  Signal<DeleteFailure> deleteFailed;
  // The reply to CREATE_ACC has been applied.
  Signal<> accountCreated;
  // CREATE_ACC is over, whatever came of it.
  Signal<> createEnded;

 private:
  friend class HttpRequest;

  void OnEnable() override;
  void OnStart() override;

  HttpRequest& getHttpReuestFromPool() { return requestList.Take(GetNode()); }
  void addHttpRequestbackToPool(HttpRequest& request) { requestList.Return(request); }

  RequestPool<HttpRequest> requestList;
  JsonSession session_;
};

}  // namespace zorvas

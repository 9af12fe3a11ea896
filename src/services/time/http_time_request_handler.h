#pragma once

#include <string>

#include "engine/signal.h"
#include "engine/singleton.h"

namespace zorvas {

enum class HTTP_STATE { GET_TARVO_CURRENT_TIME };

// One request for the time, from sending it to correcting the shared clock.
class HttpTimeRequest : public Component {
 public:
  void request(const std::string& url) { WaitForRequest(url); }

 private:
  Routine WaitForRequest(std::string url);
  static void tarvoApiResponce(const std::string& data);
};

// Asks the maker's web server for the time and corrects the shared clock by its answer. Without a good answer
// the game stays on the device's clock; nothing is retried.
class HttpTimeRequestHandler : public Singleton<HttpTimeRequestHandler> {
 public:
  static constexpr char kPath[] = "marrowfen/gettime.php";

  void addHttpRequest(HTTP_STATE state);
  void GetServerTime() { addHttpRequest(HTTP_STATE::GET_TARVO_CURRENT_TIME); }

  // The shared clock has been corrected: the moment for the daily-reward check.
  Signal<> serverTimeReady;
};

}  // namespace zorvas

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/component.h"

namespace zorvas {

enum class ANALYTICS_STATE {
  CREATE_ANALYTICS_PROFILE,
  UPDATE_OR_GET_ANALYTICS_PROFILE,
  CLOSE_SESSION,
  UPDATE_GENERAL_PARAMETERS,
  FIRE_EVENT,
  GET_SESSION_EVENT,
};

// One call to the analytics server, from sending it to acting on its reply.
class AnalyticsRequest : public Component {
 public:
  void request(const std::string& url, ANALYTICS_STATE _state, const nlohmann::ordered_json& jc);

 private:
  Routine apiRequest(std::string jsonString, std::string url);
  void responce(const std::string& json);

  ANALYTICS_STATE state = ANALYTICS_STATE::FIRE_EVENT;
};

}  // namespace zorvas

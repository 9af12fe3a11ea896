#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/http.h"

namespace zorvas {

// A conversation of JSON posts with one server, held together by its "PHPSESSID" cookie.
class JsonSession {
 public:
  // Never leaves the server that `url` names, since the body holds a key and the headers the cookie.
  platform::HttpHandle Post(const std::string& url, const std::string& jsonString) const;

  // Keeps the first session cookie it is shown: of a reply's "PHPSESSID" pairs, wherever they stand among
  // its cookies and their attributes, the last. Keeps every one out of the log. False while there still is
  // none.
  bool AdoptCookie(const platform::HttpTransfer& reply);
  void End() { sessionID_.clear(); }

 private:
  std::string sessionID_;  // "PHPSESSID=..."
};

// No white space, members in the order they were added.
std::string CompactJson(const nlohmann::ordered_json& value);
// Whole numbers go on the wire without a decimal point.
nlohmann::ordered_json JsonNumber(double value);

// `base` with the application id in place of every "{0}", followed by `relative_url`.
std::string AbsoluteUrl(std::string base, int appId, const std::string& relative_url);

}  // namespace zorvas

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace zorvas {

// A conversation of JSON posts with one server, held together by its "PHPSESSID" cookie.
class JsonSession {
 public:
  // Never leaves the server that `url` names, since the body holds a key and the headers the cookie.
  platform::HttpHandle Post(const std::string& url, const std::string& jsonString) const;

  // Keeps the first session cookie it is shown: of a reply's "PHPSESSID" pairs, wherever they stand among
  // its cookies and their attributes, the last with a value of at most a cookie's usual length. Keeps that
  // one out of the log, and the first few others of the process. False while there still is none.
  bool AdoptCookie(const platform::HttpTransfer& reply);
  void End() { sessionID_.clear(); }

 private:
  static constexpr std::size_t kMaxCookieBytes = 4096;
  static constexpr std::size_t kMaxMaskedCookies = 16;

  // Registers `cookie` as a secret while fewer than the bound have been, or `always`.
  void Mask(std::string_view cookie, bool always);

  std::string sessionID_;            // "PHPSESSID=..."
  std::vector<std::string> masked_;  // the values registered, for the bound
};

// No white space, members in the order they were added.
std::string CompactJson(const nlohmann::ordered_json& value);
// Whole numbers go on the wire without a decimal point.
nlohmann::ordered_json JsonNumber(double value);

// `base` with the application id in place of every "{0}", followed by `relative_url`.
std::string AbsoluteUrl(std::string base, int appId, const std::string& relative_url);

}  // namespace zorvas

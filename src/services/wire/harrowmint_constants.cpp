/*
 * Looks up the keys and base URLs of the backend and of analytics in the configuration on every
 * call.
 */
#include "services/wire/harrowmint_constants.h"

#include "platform/host.h"

namespace zorvas::HarrowmintConstants {

std::string SecretKey_TarvoService() { return Config().Text("/keys/backend"); }

std::string secretkey_analytics() { return Config().Text("/keys/analytics"); }

// Only 0 selects the sandbox; any other number means production.
ENV_HARROWMINT Environment() {
  return Config().Number("/environment") == 0 ? ENV_HARROWMINT::SANDBOX : ENV_HARROWMINT::PRODUCTION;
}

// The enum's number ends the path: PRODUCTION reads "/servers/backend/1".
std::string BaseUrl(ENV_HARROWMINT env) {
  return Config().Text(fmt::format("/servers/backend/{}", static_cast<int>(env)));
}

std::string AnalyticsBaseUrl(ENV_HARROWMINT env) {
  return Config().Text(fmt::format("/servers/analytics/{}", static_cast<int>(env)));
}

}  // namespace zorvas::HarrowmintConstants

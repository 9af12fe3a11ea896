#include "services/ads/house/master_controller.h"

#include <algorithm>
#include <stdexcept>

#include "platform/host.h"
#include "services/device/native_bridge.h"
#include "services/wire/text_numbers.h"

namespace zorvas {
namespace {

constexpr float kNoForcedUpdate = -1;

struct Bucket {
  int shortSide;
  int longSide;
  const char* name;
};
constexpr Bucket resInfo[] = {{240, 400, "l"}, {480, 640, "m"}, {640, 1024, "h"}, {1000, 1500, "x"}};

}  // namespace

std::string MasterController::mainURL() { return Config().Text("/servers/houseAds") + "HouseAdsNew/"; }

std::string MasterController::bundleId() { return Config().Text("/store/game"); }

std::string MasterController::CheckResolution(int width, int height) {
  const std::string stem = width > height ? "image_landscape_" : "image_";
  for (const Bucket& bucket : resInfo) {
    if (std::min(width, height) <= bucket.shortSide && std::max(width, height) <= bucket.longSide) {
      return stem + bucket.name;
    }
  }
  return stem + "xh";
}

void MasterController::Initilize() {
  if (initDone) return;
  const platform::DeviceFacts& device = TheDesktop().Device();
  resolution = CheckResolution(device.screenWidth, device.screenHeight);
  InitAds();
}

Routine MasterController::InitAds() {
  const platform::HttpHandle reply = Http().Get(mainURL() + adVersion + bundleId() + ".xml");
  // By reference: GCC 12 destroys the captures of an awaited lambda twice.
  co_await Until{[&reply] { return reply->done; }};
  reply->ReplyArrivedWith2xx() ? GetDeatils(reply->body) : InitFail();
}

void MasterController::GetDeatils(const std::string& xmlText) {
  try {
    AdInfo = MasterXml::Parse(xmlText);
    initDone = true;
    OfferUpdate();
  } catch (const std::runtime_error& error) {
    Log("The house ads' master file cannot be used: {}", error.what());
    return InitFail();
  }
  InitDone();
}

void MasterController::OfferUpdate() const {
  if (AdInfo.forceUpdate == kNoForcedUpdate) return;
  const std::optional<float> appVersion = ParseDecimal<float>(TheDesktop().Device().appVersion);
  if (!appVersion) throw std::runtime_error("the game's version is not a decimal number");
  if (AdInfo.forceUpdate > *appVersion) {
    NativeBridge::Instance().ShowMessage("Update Available", "Please update game", "Ok");
  }
}

}  // namespace zorvas

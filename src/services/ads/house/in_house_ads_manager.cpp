#include "services/ads/house/in_house_ads_manager.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/interruption.h"
#include "engine/world.h"
#include "platform/host.h"
#include "services/ads/house/master_controller.h"
#include "services/device/store_links.h"

namespace zorvas {
namespace {

constexpr char kAdType[] = "InHouse";
constexpr Color kTint = Color::Hex(0x000000, 0.8f);
constexpr float kMargin = 0.05f;
// Decoding happens inside a frame, so a larger picture is refused.
constexpr int kLongestPictureSide = 2600;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool HasSafeScheme(const std::string& link) {
  constexpr const char* kSchemes[] = {"http://",  "https://",    "market://",    "itms://",
                                      "itmss://", "itms-app://", "itms-apps://", "itms-appss://"};
  return std::ranges::any_of(kSchemes, [&](const char* scheme) { return link.starts_with(scheme); });
}

std::string Referral() {
  return "&referrer=utm_source%3DHouseAds%26utm_medium%3D" + MasterController::bundleId() +
         "%26utm_term%3DHouseAds%26utm_campaign%3DHouseads";
}

platform::HttpHandle Fetch(const std::string& url) {
  Log("House ad: {}", url);
  return Http().Get(url);
}

}  // namespace

void InHouseAdsManager::OnCreate() {
  overlay_ = Interruption::AddCover("HouseAd", [this] { backPressed(); });
  Node& AdsTint = overlay_->AddChild("tint").Stretch();
  AdsTint.Add<Image>(kTint);
  AdsCanvas = overlay_->AddChild("AdsCanvas");
  AdsContainer = AdsCanvas->AddChild("ContainerAds");
  AdsContainer->Add<Image>(Color{});
  World::Current().screenResized.Connect(*this, [this] {
    if (Shown) FitToScreen();
  });
}

bool InHouseAdsManager::IsLoaded() {
  if (!FillAdLoaded) OnNoAdsAvailble(kAdType);
  return FillAdLoaded;
}

void InHouseAdsManager::LoadAd() {
  download_.Stop();
  download_ = DownloadAd();
}

Routine InHouseAdsManager::DownloadAd() {
  OnLoadAd(kAdType);
  const MasterController& master = MasterController::Instance();
  const std::string folder = MasterController::mainURL() + master.AdInfo.dir.at(directoryCounter) + "/";

  const platform::HttpHandle description = Fetch(folder + "adinfo.xml");
  co_await Until{[&description] { return description->done; }};
  std::optional<AdInfo> info;
  if (description->ReplyArrivedWith2xx()) info = AdInfo::LoadFile(description->body, master.resolution);
  if (!info) co_return FailLoad();

  directoryCounter = (directoryCounter + 1) % master.AdInfo.dir.size();
  const platform::HttpHandle picture = Fetch(folder + master.resolution + ".jpg");
  co_await Until{[&picture] { return picture->done; }};
  std::optional<platform::Bitmap> bitmap;
  if (picture->ReplyArrivedWith2xx()) bitmap = platform::DecodeImage(picture->body, kLongestPictureSide);
  if (!bitmap) co_return FailLoad();

  info_ = std::move(*info);
  bgTexture = MakeSprite(std::move(*bitmap));
  FillAdLoaded = true;
  OnAdLoadedSuccessfully(kAdType);
}

void InHouseAdsManager::FailLoad() {
  FillAdLoaded = false;
  OnAdLoadedFailed(kAdType);
}

void InHouseAdsManager::Show() {
  if (Shown || !FillAdLoaded) return;
  Shown = true;
  AdsContainer->SetSize(bgTexture->box.Size()).Get<Image>()->sprite = bgTexture;
  FitToScreen();
  const bool whole = AddRegions();
  overlay_->SetActive(true);
  if (whole) OnAdShowed(kAdType);
}

// Stops at the first malformed region.
bool InHouseAdsManager::AddRegions() {
  for (const AdInfoButtonEvents& event : info_.events) {
    const std::optional<Rect> region = event.Region();
    if (!region) return false;
    const char* name = Contains(event.click, "close") ? "HouseAdClose" : "HouseAdLink";
    AdsContainer->AddChild(name, region->Centre() * Vec2{1, -1}, region->Size())
        .SetAnchor(anchor::kTopLeft)
        .Add<Button>([this, click = event.click] { HandleClick(click); });
  }
  return true;
}

// A picture that is wider than the screen shrinks further, so that its close region stays in reach.
void InHouseAdsManager::FitToScreen() {
  const Vec2 screen = overlay_->Size();
  const Vec2 picture = AdsContainer->Size();
  AdsCanvas->SetScale(screen.y / picture.y);
  const float fit = std::min(1.f, (picture.y / picture.x) / (screen.y / screen.x));
  AdsContainer->SetScale(std::max(fit - kMargin, fit / 2));
}

void InHouseAdsManager::HandleClick(std::string type) {
  if (!Shown) return;
  if (Contains(type, "close")) {
    CloseAd();
    return OnAdClosedDone(kAdType);
  }
  const bool web = Contains(type, "http") || Contains(type, "itms");
  const bool store = !web && type.starts_with("market://");
  if (store) type += Referral();
  if (web || store) {
    CloseAd();
    if (HasSafeScheme(type)) OpenLink(type);
  }
  OnBtnClickedEvent(kAdType);
  if (!web) Log("click type : {}", type);
}

void InHouseAdsManager::CloseAd() {
  FillAdLoaded = Shown = false;
  AdsContainer->DestroyChildren();
  overlay_->SetActive(false);
}

}  // namespace zorvas

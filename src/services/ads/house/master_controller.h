#pragma once

#include <string>

#include "engine/signal.h"
#include "engine/singleton.h"
#include "services/ads/house/master_xml.h"

namespace zorvas {

// Fetches the house ads' master file, once in a run. If that fails, there are no house ads until the next.
class MasterController : public Singleton<MasterController> {
 public:
  static constexpr char adVersion[] = "Version1/";

  static std::string mainURL();
  static std::string bundleId();
  // The name of the pictures that suit a screen of that many pixels, such as "image_landscape_h".
  static std::string CheckResolution(int width, int height);

  void Initilize();

  MasterXml AdInfo;
  // Chosen once, for the screen as it is at the start.
  std::string resolution;

  Signal<> InitDone;
  Signal<> InitFail;

 private:
  Routine InitAds();
  void GetDeatils(const std::string& xmlText);
  void OfferUpdate() const;

  bool initDone = false;
};

}  // namespace zorvas

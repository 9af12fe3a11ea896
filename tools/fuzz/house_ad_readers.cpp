/*
 * Tries one input as two kinds of house ad file: first as the master XML, then as an ad's
 * description under both picture names. The reader is registered as house-ads together with its
 * seeds.
 */
#include <stdexcept>

#include "fuzz/readers.h"
#include "services/ads/house/ad_info.h"
#include "services/ads/house/master_xml.h"

namespace zorvas::fuzz {
namespace {

// The same text is the master file and an ad's description.
void ReadHouseAds(const std::string& input) {
  try {
    Expect(!MasterXml::Parse(input).dir.empty(), "there is a directory to take turns over");
  } catch (const std::runtime_error&) {
    // How it refuses a file.
  }
  for (const char* picture : {"image_h", "image_landscape_h"}) {
    // Outside the try block, so here even a runtime_error is a finding. A refused file becomes an
    // empty AdInfo. Region() is called only to make it parse.
    const AdInfo info = AdInfo::LoadFile(input, picture).value_or(AdInfo{});
    for (const AdInfoButtonEvents& event : info.events) event.Region();
  }
}

std::vector<std::string> HouseAdSeeds() {
  return {
      "<?xml version=\"1.0\"?><a><startFrom>2</startFrom><showHouseAds>True</showHouseAds>"
      "<showNormalAds>True</showNormalAds><dir>x,y</dir><frequency>3</frequency>"
      "<alternate>False</alternate><delay>60</delay><forceupdate>-1</forceupdate></a>",
      R"(<b><event click="close" color="0" al="0" recth="1,2,30,40" lrecth="5,6,70,80"/></b>)"};
}

}  // namespace

const Reader kHouseAds{"house-ads", ReadHouseAds, HouseAdSeeds};

}  // namespace zorvas::fuzz

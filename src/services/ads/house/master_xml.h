#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvas {

// The settings that the house-ads server keeps for this game.
struct MasterXml {
  // Throws std::runtime_error at the first element that is missing or unreadable.
  static MasterXml Parse(std::string_view xmlText);

  // Interstitial occasions before a house ad gets its turn.
  int startFrom = 0;
  bool showHouseAds = false;
  bool showNormalAds = false;
  // The ads' directories on the server, taken in turn.
  std::vector<std::string> dir;
  // Most house ads in one run.
  int frequency = 0;
  bool alternate = false;
  // Least seconds between two house ads.
  int delay = 0;
  // The oldest version that may still be played, or -1.
  float forceUpdate = 0;
};

// Empty parts are kept.
std::vector<std::string> SplitAtCommas(std::string_view text);

}  // namespace zorvas

#pragma once

#include <array>

#include "engine/node.h"
#include "model/ids/kitchen_ids.h"

namespace zorvas {

class ProgressBar;
class Text;

// A popup about one of the later areas, with its name and its picture.
class AreaPopUp : public Component {
 public:
  Handle<Text> TittleText;
  Handle<Text> UnlockValueText;
  // By area index minus 1.
  std::array<Handle<Node>, kAreaCount - 1> bg;

 protected:
  void ShowArea(int area);
};

// Sells an area for coins. The price is fixed the first time it is shown, and follows a rich player's purse.
class PurchasePopUp : public AreaPopUp {
 public:
  static double PriceOf(int area);

  void SetAreaIndex(int area);
  void OnPurchasePressed();
  void OnClosePressed();

 private:
  int areaIndex = kCanteenArea;
  double UnlockAreaPurchaseCost = 0;
};

// Tells which XP level opens an area, and how far the player has come.
class UnlockPopUp : public AreaPopUp {
 public:
  void SetAreaIndex(int area);
  void OnOkPressed();

  Handle<ProgressBar> xpBar;
  Handle<Text> xpText;
};

}  // namespace zorvas

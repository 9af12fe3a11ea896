#pragma once

#include <array>
#include <vector>

#include "engine/singleton.h"
#include "progression/upgrades/upgrade_item.h"

namespace zorvas {

class Animator;
class Image;
class ScrollView;
class UpgradeDetailPanel;
class UpgradeListItemInfo;

// The upgrade screen of the current area: its three tabs, their lists, and buying. Which tab and rows are
// selected is kept in Constant, so each area remembers its own.
class FoodUpgradeManager : public SceneSingleton<FoodUpgradeManager> {
 public:
  struct List {
    Handle<ScrollView> view;
    std::vector<Handle<UpgradeListItemInfo>> rows;
  };

  // Prepares the screen for the current area and asks for its pictures.
  void Reset();
  // Shows a tab at once.
  void SetUpgradeScreen(UpGradeScreenId screenId);
  // The contents have appeared: puts the shown list where the player, or a tutorial, needs it.
  void OnOpened();
  // A tab's button, and the switch that it makes.
  void OnSelectUpgradeScreen(UpGradeScreenId screenId);
  void OpenUpgradeScreen(UpGradeScreenId screenId);
  // Works out the recommendations and describes the selected row.
  void setItemInfo();
  void LoadAreaImages();

  // A tutorial stops the lists, so that the row it points at stays put.
  void StartScroll();
  void StopScroll();
  // Scrolls the selected row into view, and then the recommended one.
  void CheckItemVisibility(UpGradeScreenId screenId);
  void CheckItemRecommendetion(UpGradeScreenId screenId);

  // Buying (upgrade_purchase.cpp). Each press buys the next level of the selected row, or opens the shop.
  void OnUpgradeButtonPress();
  void OnMachineUpgrade(MACHINE_IDS kind);
  void OnIngUpgrade(INGREDIENTS_IDS food);
  void OnServiceUpgrade(SERVICE_ID service);
  void OnMachinePurchase(MACHINE_IDS kind);

  // By tab.
  std::array<Handle<Image>, kUpgradeTabCount> TabButtons;
  std::array<Handle<Node>, kUpgradeTabCount> ListPanels;
  // By area, then tab.
  std::array<std::array<List, kUpgradeTabCount>, kAreaCount> ScrollData;
  Handle<UpgradeDetailPanel> detailPanel;
  Handle<Animator> festoons;
  Handle<Animator> upgradeAnimator;
  // Where the XP of a bought level flies from.
  Handle<Node> upgradeButtonTransform;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  static UpGradeScreenId& ShownTab();
  const List& ListOf(UpGradeScreenId screenId) const;
  void setItemTobeVisibleInPanel(UpGradeScreenId screenId, bool (UpgradeItem::*wanted)() const);
  void ScrollToTop(UpGradeScreenId screenId);
  void SetScrollable(bool scrollable);

  void PlayUpgradeEffect();
  void OnUpgradeOver();

  // A purchase waits for the end of its animation to be saved.
  bool unsaved_ = false;
};

}  // namespace zorvas

/*
 * Runs the tabs and scrolling lists of the upgrade screen. The shown tab lives in Constant for
 * each area; SetUpgradeScreen stores it, switches the views and ends in setItemInfo, which
 * refreshes the recommendations and fills the detail panel. Scrolling is separate: OnOpened and a
 * change of tab first go to the top, then reveal rows. A tutorial can freeze the lists, and Reset
 * or OpenUpgradeScreen frees them.
 */
#include "progression/upgrades/food_upgrade_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "menus/controller/game_manager.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/upgrade_deseigner.h"
#include "progression/help/map_help_generator.h"
#include "progression/upgrades/upgrade_detail_panel.h"
#include "progression/upgrades/upgrade_list_item_info.h"
#include "progression/upgrades/upgrade_picture.h"
#include "services/packages/cafe_package.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas {
namespace {

constexpr float kSelectedTabScale = 1.1f;
// Shows some of the next row too, as a hint that the list goes on.
constexpr float kRevealMargin = 40;

int Area() { return LevelDesigner::Instance().AreaIndex(); }

}  // namespace

void FoodUpgradeManager::OnCreate() {
  // Area pictures may arrive after the screen is up, so the active ones are refreshed then.
  LoadAssetBundle::Instance().areaImagesLoaded.Connect(*this, [this] { LoadAreaImages(); });
  upgradeAnimator->OnEvent("OnAnimGoingToOver", [this] { OnUpgradeOver(); });
}

UpGradeScreenId& FoodUpgradeManager::ShownTab() { return Constant::CurrentSelectedUpgradeSreen[Area()]; }

const FoodUpgradeManager::List& FoodUpgradeManager::ListOf(UpGradeScreenId screenId) const {
  return ScrollData[Area()].at(ToInt(screenId));
}

void FoodUpgradeManager::Reset() {
  if (Area() != kChawlArea) {
    // Cafes count from one lower than areas: area 1 is cafe 0.
    const int cafe = Area() - 1;
    LoadAssetBundle::Instance().loadResortAsset(cafe);
    LoadAssetBundle::Instance().LoadSpritesFromBundle(kCafePackages.at(cafe).atlas);
  }
  festoons->SetInteger("Area", Area());
  StartScroll();
}

void FoodUpgradeManager::LoadAreaImages() {
  for (UpgradePicture* picture : GetNode().GetAllActive<UpgradePicture>()) picture->Refresh();
}

void FoodUpgradeManager::SetUpgradeScreen(UpGradeScreenId screenId) {
  // Stored first, because setItemInfo below reads the shown tab.
  ShownTab() = screenId;
  for (int tab = 0; tab < kUpgradeTabCount; ++tab) {
    const bool shown = tab == ToInt(screenId);
    // Lists are switched by area within each tab; the panel below is switched by tab.
    for (int area = 0; area < kAreaCount; ++area)
      ScrollData[area][tab].view->GetNode().SetActive(area == Area());
    ListPanels[tab]->SetActive(shown);
    TabButtons[tab]->SetSprite(shown ? "ui/controls/tab-on" : "ui/controls/tab-off");
    TabButtons[tab]->GetNode().Parent()->SetScale(shown ? kSelectedTabScale : 1);
  }
  setItemInfo();
}

void FoodUpgradeManager::OnOpened() {
  ScrollToTop(ShownTab());
  // During a tutorial the list stays frozen at the top, as revealing a row could move it.
  if (MapHelpGenerator::Instance()->IsShowingHelp()) {
    StopScroll();
  } else {
    CheckItemVisibility(ShownTab());
  }
}

void FoodUpgradeManager::OnSelectUpgradeScreen(UpGradeScreenId screenId) {
  if (GameManager::Instance()->Press()) OpenUpgradeScreen(screenId);
}

void FoodUpgradeManager::OpenUpgradeScreen(UpGradeScreenId screenId) {
  // Must be read before SetUpgradeScreen overwrites the stored tab. Pressing the tab already shown
  // leaves its list where it was.
  const bool switched = screenId != ShownTab();
  SetUpgradeScreen(screenId);
  StartScroll();
  if (!switched) return;
  ScrollToTop(screenId);
  CheckItemVisibility(screenId);
}

void FoodUpgradeManager::setItemInfo() {
  Constant::CurrentRecommendedMachine = UpgradeDeseigner::Instance().GetRecommendedMachine();
  Constant::CurrentRecommendedInGreDient = UpgradeDeseigner::Instance().GetRecommendedFood();
  // SelectedOn would take None for the machine tab.
  if (ShownTab() != UpGradeScreenId::None) detailPanel->Show(UpgradeItem::SelectedOn(ShownTab()));
}

void FoodUpgradeManager::StartScroll() { SetScrollable(true); }
void FoodUpgradeManager::StopScroll() { SetScrollable(false); }

void FoodUpgradeManager::SetScrollable(bool scrollable) {
  for (const auto& lists : ScrollData) {
    for (const List& list : lists) list.view->scrollable = scrollable;
  }
}

void FoodUpgradeManager::ScrollToTop(UpGradeScreenId screenId) {
  ScrollView& view = *ListOf(screenId).view;
  // Stopped first, so that a swipe still running does not carry the list off the top again.
  view.StopMovement();
  view.SetOffset(0);
}

void FoodUpgradeManager::CheckItemVisibility(UpGradeScreenId screenId) {
  // The recommended row comes second, so it has the last word on the offset when both cannot fit.
  setItemTobeVisibleInPanel(screenId, &UpgradeItem::IsSelected);
  CheckItemRecommendetion(screenId);
}

void FoodUpgradeManager::CheckItemRecommendetion(UpGradeScreenId screenId) {
  setItemTobeVisibleInPanel(screenId, &UpgradeItem::IsRecommended);
}

// Takes the test as a member pointer, so one loop serves both callers. Only the first matching row
// is revealed, and without a match the list stays put.
void FoodUpgradeManager::setItemTobeVisibleInPanel(UpGradeScreenId screenId,
                                                   bool (UpgradeItem::*wanted)() const) {
  if (screenId != ShownTab()) return;
  const List& list = ListOf(screenId);
  for (const Handle<UpgradeListItemInfo>& row : list.rows) {
    if ((row->item.*wanted)()) return list.view->Reveal(row->GetNode(), kRevealMargin);
  }
}

}  // namespace zorvas

/*
 * Keeps the dishes ordered in a level, lays out their entries and switches pages. Level loading
 * clears and fills levelRecipeIds_, then setList shows the matching entries and picks the first
 * dish. OnEnable opens whichever dish is stored for the area, and SetRecipeId changes it.
 */
#include "progression/recipe_book/rec_book_manager.h"

#include <algorithm>

#include "engine/game_time.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kitchen/screens/ui_manager.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/receipe_deseigner.h"
#include "model/sound/sound_manager.h"

namespace zorvas {
namespace {

// A reference into Constant, so that assigning to it changes the choice kept for the current area.
RECEIPE_ID& SelectedRecipe() {
  return Constant::CurrentSelectedRecipe[LevelDesigner::Instance().AreaIndex()];
}

}  // namespace

void RecBookManager::AddReceipeToList(RECEIPE_ID recId) {
  if (!IsPresentItemInList(recId)) levelRecipeIds_.push_back(recId);
}

bool RecBookManager::IsPresentItemInList(RECEIPE_ID recId) const {
  return std::ranges::find(levelRecipeIds_, recId) != levelRecipeIds_.end();
}

void RecBookManager::setList() {
  float length = 0;
  for (const RecipeListItemInfo& item : recList) {
    item.entry->SetActive(IsPresentItemInList(item.RecId));
    if (!item.entry->ActiveSelf()) continue;
    const float height = item.entry->Size().y;
    // Positions are centres, measured down from the top: heights 100 and 80 give -50 and -140, and
    // a content length of 180.
    item.entry->SetPosition({0, -length - height / 2});
    length += height;
  }
  leftSideRecPanel->SetContentLength(length);
  // With no dishes the earlier choice stays.
  if (!levelRecipeIds_.empty()) SelectedRecipe() = levelRecipeIds_.front();
}

void RecBookManager::OnEnable() {
  for (const RecipeListItemInfo& item : recList) {
    item.Tittle->SetText(ReceipeDeseigner::Instance().GetReceipeTittle(item.RecId));
  }
  SetRecipeId(SelectedRecipe());
}

void RecBookManager::SetRecipeId(RECEIPE_ID recId) {
  SelectedRecipe() = recId;
  recText->SetText(ReceipeDeseigner::Instance().GetReceipeTittle(recId));
  for (const RecipeListItemInfo& item : recList) {
    const bool isSelected = item.RecId == recId;
    item.page->SetActive(isSelected);
    item.BgImage->SetSprite(isSelected ? "ui/panels/card-gold" : "ui/panels/card");
    if (isSelected) leftSideRecPanel->Reveal(*item.entry);
  }
}

void RecBookManager::CloseRecipeBook() {
  // A second press does nothing, since the first has already left this state.
  if (Constant::CurrentState() != Constant::RECBOOK_SCREEN) return;
  Time::SetScale(1);
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  UIManager::Instance()->OncloseRecipeBookScreen();
  Constant::SetCurrentState(Constant::GAMEPLAY);
}

}  // namespace zorvas

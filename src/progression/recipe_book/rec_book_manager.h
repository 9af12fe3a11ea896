#pragma once

#include <vector>

#include "engine/singleton.h"
#include "model/ids/kitchen_ids.h"

namespace zorvas {

class Image;
class ScrollView;
class Text;

// One dish of the book: its entry in the list, and the page that shows how it is made.
struct RecipeListItemInfo {
  RECEIPE_ID RecId;
  Handle<Node> entry;
  Handle<Image> BgImage;
  Handle<Text> Tittle;
  Handle<Node> page;
};

// The recipe book of a kitchen. It lists the dishes that the level's customers can order and shows the page
// of the chosen one. Play stands still while it is open.
class RecBookManager : public SceneSingleton<RecBookManager> {
 public:
  // Level loading calls these three in turn.
  void Reset() { levelRecipeIds_.clear(); }
  void AddReceipeToList(RECEIPE_ID recId);
  void setList();

  bool IsPresentItemInList(RECEIPE_ID recId) const;
  // Chooses the dish: highlights its entry and shows its page.
  void SetRecipeId(RECEIPE_ID recId);
  void CloseRecipeBook();

  std::vector<RecipeListItemInfo> recList;
  Handle<ScrollView> leftSideRecPanel;
  Handle<Text> recText;

 protected:
  void OnEnable() override;

 private:
  std::vector<RECEIPE_ID> levelRecipeIds_;  // in the order first ordered
};

}  // namespace zorvas

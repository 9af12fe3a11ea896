/*
 * Drives the animator that pictures one dish. The constructor sends it the upgrade levels,
 * SetRecObject chooses the dish and quality, and SlideFrom moves the node itself. `recObject_` can
 * be empty while the rig still shows the last dish; Reset clears both.
 */
#include "kitchen/chef/recipe_handler.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "model/progress/game_data.h"

namespace zorvas {
namespace {

using enum INGREDIENTS_IDS;

constexpr float kSlideSeconds = 0.2f;

// Each name is passed to the animator as a parameter, so it must keep the rigs' spelling even
// where the id is spelt differently, as with "Noodels".
constexpr std::pair<std::string_view, INGREDIENTS_IDS> kFoodParameters[] = {
    {"Egg", Egg},
    {"Noodels", Noodles},
    {"AlooTikki", AlooTikki},
    {"Cheese", Cheese},
    {"Tomato", Tomato},
    {"Pasta", Pasta},
    {"Olive", Olives},
    {"GarlicBread", GarlicBread},
    {"RedSauce", RedSauce},
    {"PaneerTikka", PaneerTikka},
    {"Dosa", Dosa_Batter},
    {"Paratha", Paratha_Batter},
    {"GreenChatani", Green_Chatani},
    {"RedChatani", Red_Chatani},
    {"WaterMellon", WaterMellon},
    {"Kivi", Kivi},
    {"PineApple", PineApple},
    {"Lettuce", Lettuce},
    {"Burger", Burger},
    {"Jalebi", Jalebi},
    {"Juice", Juice},
    {"R3_Samosa", R3_Raw_Samosa},
    {"R3_Wada", R3_Raw_Wada},
    {"R3_RedSauce", R3_Red_sauce},
    {"R3_Pav", R3_Pav},
    {"R3_Onion", R3_Onion},
    {"R3_GreenChatani", R3_Green_Chatani},
    {"R3_Sambhar", R3_Sambhar},
    {"R3_Juice", R3_Juice},
    {"R3_Bhaji", R3_Bhaji},
};

}  // namespace

void ShowFoodLevels(Animator& animator) {
  GameData& progress = GameData::Instance();
  animator.SetInteger("Tea", progress.GetReceipeUpgradeLevel(RECEIPE_ID::TEA));
  for (const auto& [parameter, food] : kFoodParameters) {
    animator.SetInteger(parameter, progress.GetIngredientUpgradeLevel(food));
  }
}

// Nothing can be upgraded during a level, so the levels are read once.
RecipeHandler::RecipeHandler(Animator& recipeAnimator) : recipeAnimator_(recipeAnimator) {
  ShowFoodLevels(recipeAnimator);
}

void RecipeHandler::SetRecObject(const HandObject& dish) {
  recObject_ = dish;
  if (dish.IsEmpty()) return;
  recipeAnimator_->SetInteger("RecId", dish.id);
  recipeAnimator_->SetInteger("Quality", dish.objectQuality);
}

void RecipeHandler::SlideFrom(const Node& source) {
  if (recObject_.IsEmpty()) return;
  // Starts at the source's place, expressed in the parent's coordinates, and ends at the parent's
  // origin, so a picture that slides has to belong at that origin.
  GetNode().SetPosition(GetNode().Parent()->PositionOf(source));
  MoveTo(GetNode(), {}, kSlideSeconds);
}

void RecipeHandler::Reset() {
  recObject_.reset();
  // Sent directly, because SetRecObject returns before it reaches the rig when the dish is empty.
  recipeAnimator_->SetInteger("RecId", RECEIPE_ID::NONE);
}

}  // namespace zorvas

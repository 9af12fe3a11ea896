/*
 * Reads both balances anew on each update and rounds them to whole numbers for the labels.
 */
#include "kitchen/screens/purse_display.h"

#include "engine/ui/text.h"
#include "model/progress/game_data.h"

namespace zorvas {

void PurseDisplay::OnUpdate() {
  CurrentCoinText->SetNumber(std::llround(GameData::Instance().COIN()));
  CurrentGemText->SetNumber(std::llround(GameData::Instance().GEM()));
}

}  // namespace zorvas

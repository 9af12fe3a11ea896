#pragma once

#include <string>

#include "model/save/game_record.h"

namespace zorvas {

// The text of the save file: compact JSON, keys in a fixed order, whole numbers without a fraction.
std::string ToSaveText(GAME_DATA data);

// Reads a save file over a tree whose areas are already built. A value that is absent or of the wrong type
// reads as 0 or false, and all but the upgrade levels (whose limits the design tables know) are brought into
// range. Returns false, leaving the tree alone, when the text is not a JSON object.
bool ReadSaveText(const std::string& text, GAME_DATA& data);

}  // namespace zorvas

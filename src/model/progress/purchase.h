#pragma once

#include <functional>

namespace zorvas {

// A purchase changes the save (what it grants or costs) and the settings (what it ends or marks as bought),
// and the two files cannot be written together. So the settings go first, holding beside the purchase's
// values the ones that they replace, tied to the save file on the disk; then the save; then the settings
// without the old values. A start that still finds that save file puts the old values back. So a purchase
// is on the disk whole or not at all, whichever write a crash or a full disk spoils.
//
// Runs `change`, which credits or takes currencies and stores settings, and writes both files before it
// returns. False, with nothing changed, when the save or the settings cannot be written beforehand. When a
// write fails after that, the old values wait: for a start that still finds the old save, or for the first
// save that succeeds.
[[nodiscard]] bool MakePurchase(const std::function<void()>& change);

// At start, before anything reads a setting that a purchase stores and before the save is written.
void SettleLastPurchase();

}  // namespace zorvas

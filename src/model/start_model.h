#pragma once

namespace zorvas {

// Gives the shared state its starting values, reads the design tables and creates the long-lived managers.
// The save file is loaded in the next step (see GameData::loadedGameData). Call it before anything else uses
// the model; later calls in the same world do nothing. Throws TableError.
void StartModel();

}  // namespace zorvas

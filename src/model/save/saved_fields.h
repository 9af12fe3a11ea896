#pragma once

// Where in the records each id keeps its upgrade level or bought flag; null for an id that has none.

#include "model/save/game_record.h"

namespace zorvas {

int* LevelField(GAME_DATA& data, INGREDIENTS_IDS id);
int* LevelField(GAME_DATA& data, RECEIPE_ID id);
int* LevelField(GAME_DATA& data, MACHINE_IDS id);
int* LevelField(AREA_LEVEL_DATA& area, SERVICE_ID id);
bool* BoughtField(GAME_DATA& data, MACHINE_IDS id);

}  // namespace zorvas

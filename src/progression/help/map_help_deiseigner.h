#pragma once

#include <string>
#include <vector>

#include "engine/singleton.h"
#include "progression/help/map_help_ids.h"

namespace zorvas {

struct MAP_HELP_STEPS {
  MAP_HELP_POSTION_ID Step_Id = MAP_HELP_POSTION_ID::HELP_POS_NONE;
  // The name of the control to highlight, wherever the layout puts it.
  std::string helpPosition;
  // Seconds until the step ends by itself; 0 waits for the tap.
  float waitTime = 0;
  HAND_ID HandId = HAND_ID::NONE;
  // From the middle of the control to the fingertip.
  Vec2 HandPos;
  // The guide's feet, for a step in which she speaks.
  Vec2 guidePosition;
};

struct MAP_HELP_DATA {
  MAP_HELP_ID MapHelpId = MAP_HELP_ID::NONE;
  std::vector<MAP_HELP_STEPS> MapHelpSteps;
};

// The steps of the map's helps, from content/tables/map-help.json.
class MapHelpDeiseigner : public Singleton<MapHelpDeiseigner> {
 public:
  MapHelpDeiseigner();

  // -1 when the table lacks that help.
  int GetHelpStepsIndex(MAP_HELP_ID helpId) const;
  const std::vector<MAP_HELP_STEPS>& GetHelpSteps(int index) const {
    return MapHelpData.at(index).MapHelpSteps;
  }

  std::vector<MAP_HELP_DATA> MapHelpData;
};

}  // namespace zorvas

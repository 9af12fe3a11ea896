#pragma once

#include <string>
#include <vector>

#include "kitchen/lessons/help_ids.h"
#include "model/ids/kitchen_ids.h"

namespace zorvas {

class Table;

struct HELP_STEPS {
  HELP_POSTION_ID Step_Id = HELP_POSTION_ID::HELP_POS_NONE;
  float waitTime = 0;   // not 0: the step ends by itself once it has been shown for these seconds
  std::string line;     // a key of the translation table, or empty
  bool spoken = false;  // the guide says the line; otherwise it is only a caption
};

// Which plays of its level a lesson starts at.
ZORVAS_NAMED_ENUM(HelpOccasion, 0, NEW_DISH, ONCE, ALWAYS);

struct HELP_DATA {
  HELP_ID Help_Id = HELP_ID::NONE;
  RECEIPE_ID dish = RECEIPE_ID::NONE;  // what is made and served
  int level = 0;                       // from 1; 0 when no level starts it
  HelpOccasion occasion = HelpOccasion::NEW_DISH;
  HELP_ID next = HELP_ID::NONE;  // starts when this one is completed
  std::vector<HELP_STEPS> HelpSteps;
};

// The lessons of one kitchen, as written in content/tables/AREA/lessons.json.
class HelpDeiseigner {
 public:
  // Both throw a TableError.
  static HelpDeiseigner Load(int area);
  explicit HelpDeiseigner(const Table& file);

  // Null when the kitchen has no such lesson.
  const HELP_DATA* Find(HELP_ID id) const;
  const HELP_DATA* AtLevel(int levelIndex) const;

  std::vector<HELP_DATA> HelpData;
};

}  // namespace zorvas

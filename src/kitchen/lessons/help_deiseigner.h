#pragma once

#include <string>
#include <vector>

#include "engine/singleton.h"
#include "kitchen/lessons/help_ids.h"
#include "model/ids/kitchen_ids.h"

namespace zorvas {

struct HELP_STEPS {
  HELP_POSTION_ID Step_Id = HELP_POSTION_ID::HELP_POS_NONE;
  float waitTime = 0;  // not 0: the step ends by itself after these seconds
};

}  // namespace zorvas

#include "app/wiring.h"

namespace zorvas {

void ConnectLayers() {}

}  // namespace zorvas

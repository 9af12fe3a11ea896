#pragma once

namespace zorvas {

// Connects every signal by which a lower layer calls a higher one. Call it once the world exists.
void ConnectLayers();

}  // namespace zorvas

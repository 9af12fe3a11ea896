#pragma once

namespace zorvas {

// The toast, once for the whole run: it stays across scene loads and shows above everything, advertisements
// too. Later calls do nothing.
void BuildToaster();

}  // namespace zorvas

#pragma once

namespace zorvas {

// Creates the long-lived service managers; those that exist already are left alone. The start-up scene calls
// it before it creates the progress store, which needs the server-driven settings that this restores.
void StartServices();

}  // namespace zorvas

#pragma once

namespace zorvas {

// Creates the long-lived service managers; those that exist already are left alone. Call it after
// StartModel().
void StartServices();

}  // namespace zorvas

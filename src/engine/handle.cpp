/*
 * Raises the exception that ends the following of an absent handle.
 */
#include "engine/handle.h"

#include <stdexcept>

namespace zorvas {

void ThrowAbsentObject() { throw std::logic_error("followed a handle whose object is absent"); }

}  // namespace zorvas

#pragma once
// Readable failure messages for the model in tests.
#include <ostream>

#include "engine/platform/NrbfValue.h"

namespace engine {

void PrintTo(const NrbfValue& value, std::ostream* out);
void PrintTo(const NrbfObject& object, std::ostream* out);

}  // namespace engine

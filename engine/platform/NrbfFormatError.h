#pragma once
#include <stdexcept>

namespace engine {

// Thrown inside the reader only; NrbfReader::Read turns it into an error result.
struct NrbfFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine

/*
 * Takes input through two read and write passes and compares the two written forms with each
 * other, not with the input, which may encode the same graph differently.
 */
#include "fuzz/nrbf/NrbfRoundTripCheck.h"

#include "engine/platform/NrbfReader.h"
#include "engine/platform/NrbfWriter.h"

namespace engine {

std::string NrbfRoundTripProblem(std::span<const uint8_t> input) {
    const auto first = NrbfReader::Read(input);
    // Refused input, or a root that is no object, leaves nothing to write.
    if (!first || !first.value().AsObject()) return {};
    const auto written = NrbfWriter::Write(*first.value().AsObject());
    if (!written) return "an accepted graph cannot be written: " + written.error();
    const auto second = NrbfReader::Read(written.value());
    if (!second) return "a written graph cannot be read: " + second.error();
    const auto rewritten = NrbfWriter::Write(*second.value().AsObject());
    if (!rewritten || rewritten.value() != written.value())
        return "a graph read back is written differently";
    return {};
}

}  // namespace engine

/*
 * Packs deal texts into one file and reads back where each text lies. Write sorts the deals and
 * builds the whole index in memory before it opens the file. Index reads the header and index
 * lines alone, checks them against the file's size and returns slices a reader can seek to
 * directly. Both depend on names that are unique, sorted and free of blanks.
 */
#include "game/cards/DealPack.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <unordered_set>

#include "engine/core/Log.h"

namespace {

constexpr const char* kMagic = "freecell-deals";
constexpr int kVersion = 1;
// Far more than the curation makes; a larger count is a damaged header, not a reason to
// reserve gigabytes.
constexpr std::uint64_t kMaxDeals = 1'000'000;

// The index is split at white space when read back, so a blank or line break inside a name would
// shift the fields after it.
bool IsName(const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c > ' ' && c != 0x7f; });
}

std::vector<DealPack::Slice> Refuse(const std::filesystem::path& path, const std::string& reason) {
    engine::Log::Error("[DealPack] " + path.string() + " is no deal pack: " + reason);
    return {};
}

}  // namespace

std::optional<std::string> DealPack::Write(const std::filesystem::path& path, std::vector<Deal> deals) {
    std::ranges::sort(deals, {}, &Deal::name);
    std::ostringstream index;
    index << kMagic << ' ' << kVersion << ' ' << deals.size() << '\n';
    std::uint64_t offset = 0;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        if (!IsName(deals[i].name)) return "a deal has no name a pack can keep: '" + deals[i].name + "'";
        // Sorting has put equal names side by side, so comparing neighbours finds every duplicate.
        if (i > 0 && deals[i].name == deals[i - 1].name) return "two deals are named " + deals[i].name;
        index << deals[i].name << ' ' << offset << ' ' << deals[i].text.size() << '\n';
        // Texts of 100 and 250 bytes get offsets 0 and 100; a third would start at 350.
        offset += deals[i].text.size();
    }
    // Opened only after every name has passed, so a refused list leaves an existing pack
    // untouched.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << index.str();
    for (const Deal& deal : deals) out << deal.text;
    // Closing flushes what is still buffered, so the test below also catches a write that fails at
    // the very end.
    out.close();
    if (!out) return "cannot write " + path.string();
    return std::nullopt;
}

std::vector<DealPack::Slice> DealPack::Index(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refuse(path, "it cannot be read");
    std::string magic;
    int version = 0;
    std::uint64_t count = 0;
    if (!(in >> magic >> version >> count) || magic != kMagic) return Refuse(path, "no header");
    if (version != kVersion) return Refuse(path, "version " + std::to_string(version));
    if (count > kMaxDeals) return Refuse(path, std::to_string(count) + " deals");
    std::vector<Slice> index(static_cast<std::size_t>(count));
    std::unordered_set<std::string> names;
    for (Slice& slice : index) {
        if (!(in >> slice.name >> slice.offset >> slice.size) || !names.insert(slice.name).second)
            return Refuse(path, "a broken index line");
    }
    // Takes exactly the line break after the last number, which leaves the read position on the
    // first byte of the texts.
    if (in.get() != '\n') return Refuse(path, "a broken index");
    std::error_code error;
    const std::uint64_t fileSize = std::filesystem::file_size(path, error);
    const auto dataStart = static_cast<std::uint64_t>(in.tellg());
    if (error || dataStart > fileSize) return Refuse(path, "no size");
    for (Slice& slice : index) {
        // Subtracting instead of adding offset and size keeps huge numbers from wrapping round.
        // With 800 bytes of texts, offset 700 and size 150 are refused, as only 100 bytes remain.
        if (slice.offset > fileSize - dataStart || slice.size > fileSize - dataStart - slice.offset)
            return Refuse(path, slice.name + " lies past its end");
        slice.offset += dataStart;
    }
    if (!std::ranges::is_sorted(index, {}, &Slice::name)) return Refuse(path, "an index out of order");
    return index;
}

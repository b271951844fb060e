/*
 * Finds content, reads whole files up to a size limit and replaces files in one step, so that a
 * write cut short leaves the old contents in place. New bytes go to a temporary file beside the
 * target, are flushed, and are then renamed over it. The data folder and the content roots are
 * shared by the whole process and must be set before they are of use.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>   // open
#include <unistd.h>  // write, fsync, close, unlink

#include <cerrno>
#include <cstdio>  // rename, std::FILE
#include <cstdlib>  // mkstemp
#include <cstring>  // strerror
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryTag = ".tmp-";
constexpr size_t kTemporarySuffixLength = 6;  // what mkstemp fills in

fs::path& DataPath() {
    static fs::path path;
    return path;
}

std::vector<fs::path>& ContentRoots() {
    static std::vector<fs::path> roots;
    return roots;
}

// The error number comes in as an argument because building the message could change errno.
void LogFailure(std::string_view what, const fs::path& file, int error, std::string* why = nullptr) {
    const std::string line = std::string(what) + " " + file.string() + ": " + std::strerror(error);
    Log::Error(line);
    if (why) *why = line;
}

// A write killed before its rename leaves its temporary file behind; the next write of the
// same file clears them.
void RemoveStaleTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTemporaryTag);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // For "save.dat" the prefix "save.dat.tmp-" has 13 characters, so a match has 19. The
        // length check spares longer or shorter names that merely begin alike.
        if (name.size() == prefix.size() + kTemporarySuffixLength && name.starts_with(prefix))
            fs::remove(entry.path(), error);
    }
}

bool WriteFully(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered: of 10,000 with 4,096 taken, the next round
        // offers the remaining 5,904. An interrupted call wrote nothing and is simply repeated.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(size_t(written));
    }
    return true;
}

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A failure here is logged but not returned, since the new file is already in place under its
    // name.
    if (fd < 0 || ::fsync(fd) != 0) LogFailure("Cannot flush the folder", folder, errno);
    if (fd >= 0) ::close(fd);
}

}  // namespace

void Files::SetPersistentDataPath(fs::path folder) { DataPath() = std::move(folder); }

const fs::path& Files::PersistentDataPath() { return DataPath(); }

void Files::SetContentRoots(std::vector<fs::path> roots) { ContentRoots() = std::move(roots); }

std::optional<fs::path> Files::FindContent(std::string_view relativePath) {
    // The roots are tried in order, so a file in an earlier root hides one of the same path in a
    // later root.
    for (const fs::path& root : ContentRoots()) {
        fs::path candidate = root / relativePath;
        std::error_code error;
        if (fs::exists(candidate, error)) return candidate;  // a file or a folder of content
    }
    Log::Error("No content root holds " + std::string(relativePath));
    return std::nullopt;
}

bool Files::Exists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::optional<std::vector<uint8_t>> Files::ReadAll(const fs::path& file, size_t maxBytes, std::string* why) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"),
                                                           &std::fclose);
    if (!stream) {
        LogFailure("Cannot open", file, errno, why);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[64 * 1024];
    while (size_t count = std::fread(chunk, 1, sizeof chunk, stream.get())) {
        // Checked before appending, so bytes never outgrows maxBytes and the subtraction cannot
        // wrap. With a limit of 100,000, a first chunk of 65,536 leaves room for 34,464; a file of
        // exactly the limit is accepted.
        if (count > maxBytes - bytes.size()) {
            const std::string line = "Refusing to read " + file.string() + ": larger than " +
                                     std::to_string(maxBytes) + " bytes";
            Log::Error(line);
            if (why) *why = line;
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    // A count of zero ends the loop at the end of the file and on an error alike; only the
    // stream's error flag tells them apart.
    if (std::ferror(stream.get())) {
        LogFailure("Cannot read", file, errno, why);
        return std::nullopt;
    }
    return bytes;
}

bool Files::WriteAtomically(const fs::path& file, std::string_view text, std::string* why) {
    return WriteAtomically(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), why);
}

bool Files::WriteAtomically(const fs::path& file, std::span<const uint8_t> bytes, std::string* why) {
    // A bare file name has no parent path, and the folder is needed below to be listed and
    // flushed.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    RemoveStaleTemporaries(folder / file.filename());
    std::string temporary = (folder / file.filename()).string() + std::string(kTemporaryTag) +
                            std::string(kTemporarySuffixLength, 'X');
    // Replaces the X's in place with a unique ending. The file sits in the target's folder because
    // a rename cannot cross file systems.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        LogFailure("Cannot create a temporary file to write", file, errno, why);
        return false;
    }
    // The data must be flushed before the rename, or a power cut could leave the new name on
    // missing contents.
    bool written = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    // The descriptor is closed even after a failed write, but then the first error is the one
    // kept.
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
        // Still true here means that the rename was what failed, so its error replaces the saved
        // one.
        if (written) error = errno;
        LogFailure("Cannot write", file, error, why);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace engine

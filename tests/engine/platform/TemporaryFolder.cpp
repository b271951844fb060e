/*
 * Ties a folder's life on disk to an object: the constructor creates it or throws, and the
 * destructor deletes it.
 */
#include "tests/engine/platform/TemporaryFolder.h"

#include <cstdlib>  // mkdtemp
#include <stdexcept>
#include <string>

namespace engine::platform_test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and `pattern` holds
    // the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::platform_test

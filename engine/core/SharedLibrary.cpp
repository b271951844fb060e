/*
 * Opens libraries with dlopen and finds their symbols by name, logging each failure so that
 * callers need only test the result.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {

std::optional<SharedLibrary> SharedLibrary::Open(const std::string& fileName) {
    // RTLD_NOW binds undefined functions during the open, so an unresolved one fails here and not
    // at its first call.
    void* handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        Log::Error("Cannot load " + fileName + ": " + (why ? why : "unknown"));
        return std::nullopt;
    }
    return SharedLibrary(handle, fileName);
}

void* SharedLibrary::Symbol(const char* name) const {
    void* symbol = dlsym(_handle, name);
    if (!symbol) Log::Error(_fileName + " has no " + name);
    return symbol;
}

}  // namespace engine

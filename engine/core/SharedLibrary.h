#pragma once
// A shared library opened while the program runs, for one the first frame does not need:
// linked, the loader would map and relocate it (and everything it links) before `main`.
#include <optional>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opened for the rest of the run; none, logged, when it cannot be.
    static std::optional<SharedLibrary> Open(const std::string& fileName);

    // Points `function` at the library's symbol `name`; false, logged, when it has none.
    template <typename Function>
    bool Resolve(const char* name, Function& function) const {
        function = reinterpret_cast<Function>(Symbol(name));
        return function != nullptr;
    }

private:
    SharedLibrary(void* handle, std::string fileName) : _handle(handle), _fileName(std::move(fileName)) {}
    void* Symbol(const char* name) const;

    void* _handle;
    std::string _fileName;
};

}  // namespace engine

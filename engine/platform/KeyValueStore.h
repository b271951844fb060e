#pragma once
// The platform's persistent key-value store: small integers and texts that outlive the app,
// kept as one JSON file in the data folder. Every change is written at once, atomically.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    // Loads the store kept in `file`. A missing file is an empty store; so is an unreadable or
    // malformed one, with a logged error, and it is replaced at the first change.
    explicit KeyValueStore(std::filesystem::path file);
    // The store in the app's data folder. Every caller gets the same one, since two stores on
    // one file would each write back only their own keys. It follows a change of data folder.
    static KeyValueStore& Shared();

    bool HasKey(std::string_view key) const;
    // The stored value, or `fallback` when the key is absent or holds the other kind.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Each returns whether the change reached the file; when it did not (logged), the change
    // holds in memory for this run.
    bool SetInt(std::string_view key, int32_t value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);

private:
    using Value = std::variant<int32_t, std::string>;

    bool Save() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine

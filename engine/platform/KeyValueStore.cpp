/*
 * Loads a JSON object into a map once, at construction; lookups then use the map alone. A setter
 * changes the map first and then has Save rewrite the whole file, so after a failed write the
 * memory is ahead of the file, and the next successful Save carries both changes.
 */
#include "engine/platform/KeyValueStore.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeptFiles.h"

namespace engine {

namespace {

constexpr size_t kMaxFileBytes = 1 << 20;

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    const KeptFiles::Contents contents = KeptFiles::Read(file_, kMaxFileBytes);
    // Missing and Refused both leave the map empty; for Refused, Read has already logged the
    // reason.
    if (contents.outcome != KeptFiles::Contents::Outcome::Read) return;
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so one test catches both cases.
    const auto json = nlohmann::json::parse(contents.bytes, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        KeptFiles::Refuse(file_, json.is_discarded() ? "not JSON" : "not a JSON object");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() &&
                   value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                   value.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            // The range was checked in 64 bits before this narrowing: 2147483647 is kept,
            // 2147483648 is dropped.
            values_.emplace(key, int32_t(value.get<int64_t>()));
        } else {
            Log::Error("The key-value store " + file_.string() + " holds an unusable value for " +
                       key + "; dropped");
        }
    }
}

KeyValueStore& KeyValueStore::Shared() {
    static std::optional<KeyValueStore> shared;
    const std::filesystem::path file = Files::PersistentDataPath() / "KeyValueStore.json";
    // emplace destroys the old store and loads the new file, so no key is carried over from the
    // previous folder.
    if (!shared || shared->file_ != file) shared.emplace(file);
    return *shared;
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.contains(key); }

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // get_if gives null for the other kind: a stored text "7" is not converted and yields the
    // fallback.
    const auto* value = std::get_if<int32_t>(&found->second);
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::string(fallback);
    const auto* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

bool KeyValueStore::SetInt(std::string_view key, int32_t value) {
    values_.insert_or_assign(std::string(key), value);
    return Save();
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    return Save();
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return true;
    values_.erase(found);
    return Save();
}

bool KeyValueStore::Save() const {
    // Starting from an object makes an empty map come out as {}; a default json value would be
    // written as null, which the constructor refuses.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        std::visit([&, &key = key](const auto& held) { json[key] = held; }, value);
    // Text that is not UTF-8 is stored with replacement characters rather than lost.
    return KeptFiles::Write(file_, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine

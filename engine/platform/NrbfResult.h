/*
 * Holds either a value made by Ok or an error text made by Fail; callers test the result as a bool
 * before they take the value.
 */
#pragma once
// A value or the reason there is none (std::expected arrives with C++23).
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class NrbfResult {
public:
    static NrbfResult Ok(T value) { return NrbfResult(std::move(value), {}); }
    static NrbfResult Fail(std::string error) { return NrbfResult(std::nullopt, std::move(error)); }

    explicit operator bool() const { return value_.has_value(); }
    // Needs a result that holds a value: the optional is dereferenced without a check.
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const std::string& error() const { return error_; }

private:
    NrbfResult(std::optional<T> value, std::string error)
        : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine

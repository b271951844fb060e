#pragma once
// The wall clock the game reads (daily gift, dates shown and stored): local and UTC. The
// system clock unless a test clock has been made current.
#include <chrono>
#include <memory>

#include "engine/platform/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime LocalNow() const = 0;
    virtual DateTime UtcNow() const = 0;

    static Clock& Current();
    // None puts the system clock back.
    static void SetCurrent(std::shared_ptr<Clock> clock);
};

// The device's clock and time zone.
class SystemClock final : public Clock {
public:
    DateTime LocalNow() const override;
    DateTime UtcNow() const override;
    // Readings of any moment, 2038 and later included wherever time_t has 32 bits.
    static DateTime UtcAt(std::chrono::system_clock::time_point moment);
    static DateTime LocalAt(std::chrono::system_clock::time_point moment);
};

// A clock that stands where it is set and moves only when told (tests, the headless driver).
class TestClock final : public Clock {
public:
    explicit TestClock(DateTime local, std::chrono::minutes utcOffset = std::chrono::minutes(0))
        : _local(local), _utcOffset(utcOffset) {}
    DateTime LocalNow() const override { return _local; }
    DateTime UtcNow() const override { return _local - _utcOffset; }
    void Set(DateTime local) { _local = local; }
    void Advance(std::chrono::milliseconds span) { _local = _local + span; }

private:
    DateTime _local;
    std::chrono::minutes _utcOffset;
};

}  // namespace engine

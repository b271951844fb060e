#pragma once
// Calls of a component's methods by name, now, after a delay or repeatedly, on scaled time.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class Scheduler {
public:
    // repeatRate <= 0: once.
    void Add(Component* owner, std::string name, std::function<void()> call, double dueScaled,
             float repeatRate);
    void Cancel(const Component* owner);
    void Cancel(const Component* owner, std::string_view name);
    bool IsInvoking(const Component* owner) const;
    bool IsInvoking(const Component* owner, std::string_view name) const;
    // Runs every call due at or before `scaledNow`, in due order (ties in scheduling order).
    // Each call runs at most once a pass; calls added during the pass wait for the next one.
    void RunDue(double scaledNow);
    std::optional<double> NextDue() const;
    bool Empty() const { return _entries.empty(); }

private:
    struct Entry {
        Component* owner;
        std::string name;
        std::function<void()> call;
        double due;
        float repeatRate;
        unsigned long long order;
    };
    std::vector<Entry> _entries;
    unsigned long long _nextOrder = 0;
};

}  // namespace engine

#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

void Scheduler::Add(Component* owner, std::string name, std::function<void()> call, double dueScaled,
                    float repeatRate) {
    _entries.push_back({owner, std::move(name), std::move(call), dueScaled, repeatRate, _nextOrder++});
}

void Scheduler::Cancel(const Component* owner) {
    std::erase_if(_entries, [owner](const Entry& e) { return e.owner == owner; });
}

void Scheduler::Cancel(const Component* owner, std::string_view name) {
    std::erase_if(_entries, [&](const Entry& e) { return e.owner == owner && e.name == name; });
}

bool Scheduler::IsInvoking(const Component* owner) const {
    return std::ranges::any_of(_entries, [owner](const Entry& e) { return e.owner == owner; });
}

bool Scheduler::IsInvoking(const Component* owner, std::string_view name) const {
    return std::ranges::any_of(_entries, [&](const Entry& e) { return e.owner == owner && e.name == name; });
}

void Scheduler::RunDue(double scaledNow) {
    std::vector<std::pair<double, unsigned long long>> due;
    for (const Entry& e : _entries)
        if (e.due <= scaledNow) due.emplace_back(e.due, e.order);
    std::ranges::sort(due);
    for (const auto& [when, order] : due) {
        auto it = std::ranges::find(_entries, order, &Entry::order);
        if (it == _entries.end()) continue;  // cancelled by an earlier call of this pass
        // The call may add or cancel entries, so it runs from a copy, after the entry has
        // been rescheduled (a repeating call can cancel itself) or removed (a one-shot call
        // no longer counts as invoking while it runs).
        std::function<void()> call = it->call;
        if (it->repeatRate > 0)
            it->due += it->repeatRate;
        else
            _entries.erase(it);
        call();
    }
}

std::optional<double> Scheduler::NextDue() const {
    if (_entries.empty()) return std::nullopt;
    return std::ranges::min_element(_entries, {}, &Entry::due)->due;
}

}  // namespace engine

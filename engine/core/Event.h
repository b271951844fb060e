#pragma once
// Multicast callback list. Handlers run in subscription order; a handler may subscribe or
// unsubscribe (itself or others) while the event runs without disturbing that run.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        Token token = ++_lastToken;
        _handlers.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }
    void Unsubscribe(Token token) {
        std::erase_if(_handlers, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { _handlers.clear(); }
    bool Empty() const { return _handlers.empty(); }
    std::size_t Count() const { return _handlers.size(); }

    void Invoke(Args... args) const {
        auto snapshot = _handlers;
        for (const auto& e : snapshot) (*e.handler)(args...);
    }
    // Only the most recent subscriber hears it (used where the topmost listener wins).
    void InvokeLast(Args... args) const {
        if (_handlers.empty()) return;
        auto handler = _handlers.back().handler;
        (*handler)(args...);
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> _handlers;
    Token _lastToken = 0;
};

}  // namespace engine

/*
 * Queues pushes and pops as requests and applies them in order at the end of the frame. Push hands
 * out a Holder that shares the state weakly and knows its layer by id; resetting the holder queues
 * the matching pop. ApplyPending is where layers come and go and where the pause count changes, so
 * AllowsTouch and DeliverBack see the same stack between two calls of it.
 */
#include "engine/ui/ModalStack.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"

namespace engine {

struct ModalStack::Holder::State {
    struct Entry {
        std::uint64_t id;
        Layer layer;
        bool hasRoot;  // a root that has since gone leaves the layer inert, not a lock
    };
    struct Request {
        std::uint64_t id;
        std::optional<Layer> push;  // none: pop
    };
    std::vector<Entry> layers;  // bottom first
    std::vector<Request> pending;
    std::uint64_t lastId = 0;
    int pausing = 0;
};

ModalStack::Holder::Holder(Holder&& other) noexcept : _state(std::move(other._state)), _id(other._id) {
    // The moved-from holder must give up its id, or its destructor would pop the layer that now
    // belongs to this one.
    other._id = 0;
}

ModalStack::Holder& ModalStack::Holder::operator=(Holder&& other) noexcept {
    if (this != &other) {
        Reset();
        _state = std::move(other._state);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

void ModalStack::Holder::Reset() {
    if (_id == 0) return;
    // When the stack has gone first, the weak pointer yields nothing and the holder is merely
    // emptied.
    if (auto state = _state.lock()) state->pending.push_back({_id, std::nullopt});
    _id = 0;
    _state.reset();
}

ModalStack::ModalStack(Engine& engine) : _state(std::make_shared<Holder::State>()), _engine(engine) {
    _phaseToken = _engine.frameEndPhase.Subscribe([this] { ApplyPending(); });
    pauseHandler = [remembered = 1.0f](bool pause) mutable {
        if (pause) {
            // The scale in force at the moment of pausing is kept inside the lambda, so a game
            // running at 0.5 resumes at 0.5 and not at 1.
            remembered = Time::timeScale();
            Time::SetTimeScale(0);
        } else {
            Time::SetTimeScale(remembered);
        }
    };
}

ModalStack::~ModalStack() { _engine.frameEndPhase.Unsubscribe(_phaseToken); }

ModalStack* ModalStack::Current() {
    EventSystem* events = EventSystem::Current();
    return events ? &events->Modals() : nullptr;
}

ModalStack::Holder ModalStack::Push(Layer layer) {
    // Counting starts at 1, which leaves 0 free to mean an empty holder.
    const std::uint64_t id = ++_state->lastId;
    _state->pending.push_back({id, std::move(layer)});
    return Holder(_state, id);
}

void ModalStack::ApplyPending() {
    // A pause handler may push or pop in turn: those wait for the next frame's end.
    std::vector<Holder::State::Request> requests;
    requests.swap(_state->pending);
    // The pause state is compared before and after the whole batch: when one pausing popup closes
    // and another opens in the same frame, the handler is not called at all.
    const bool wasPaused = IsPaused();
    auto& layers = _state->layers;
    for (auto& request : requests) {
        if (request.push) {
            const bool hasRoot = !request.push->root.expired();
            if (request.push->pauses) ++_state->pausing;
            const int order = request.push->order;
            // The new layer goes in just below the first one of a higher order, thus above its
            // equals: order 0 pushed onto orders 0, 0, 5 lands at index 2.
            const auto above = std::ranges::find_if(layers, [order](const auto& entry) { return entry.layer.order > order; });
            layers.insert(above, {request.id, std::move(*request.push), hasRoot});
            continue;
        }
        // A layer pushed and popped within one frame is found here too, since its push stands
        // earlier in the queue.
        auto it = std::ranges::find(layers, request.id, &Holder::State::Entry::id);
        if (it == layers.end()) continue;
        if (it->layer.pauses) --_state->pausing;
        layers.erase(it);
    }
    const bool paused = IsPaused();
    if (paused != wasPaused && pauseHandler) pauseHandler(paused);
}

bool ModalStack::AllowsTouch(const Node* node) const {
    const auto& layers = _state->layers;
    auto inside = [node](const std::shared_ptr<Node>& root) { return root && node && node->IsChildOf(root.get()); };
    // Popups are asked first, from the top down, and the first one that contains the node or traps
    // input settles it. Locks count only when no popup did, and then being inside the root of any
    // one of them is enough.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (it->layer.lock) continue;
        auto root = it->layer.root.lock();
        if (it->hasRoot && (!root || root->IsDestroyed())) continue;  // gone, waiting to be popped
        if (inside(root)) return true;
        if (it->layer.trapsInput) return false;
    }
    bool locked = false;
    for (const auto& entry : layers) {
        if (!entry.layer.lock) continue;
        if (inside(entry.layer.root.lock())) return true;
        locked = true;
    }
    return !locked;
}

bool ModalStack::DeliverBack() {
    const auto& layers = _state->layers;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        auto root = it->layer.root.lock();
        if (it->hasRoot && (!root || root->IsDestroyed())) continue;
        if (it->layer.onBack) {
            auto onBack = it->layer.onBack;  // the handler may pop its own layer
            onBack();
            return true;
        }
    }
    return false;
}

std::size_t ModalStack::Count() const { return _state->layers.size(); }
bool ModalStack::IsPaused() const { return _state->pausing > 0; }

}  // namespace engine

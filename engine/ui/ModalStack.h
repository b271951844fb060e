#pragma once
// The stack of modal layers: popups, and locks that keep touches off the screen for a while (a
// card flight). Pushes and pops asked for during a frame take effect at its end, so a popup may
// close itself from its own button's handler and the rest of that frame's input is not
// redirected half-way. The top layers take the input: touches reach only nodes inside the
// layers from the top down to the first one that traps input. Locks sit under every popup,
// whenever they were taken: while one is held, what no popup takes reaches only the lock's own
// node. The back key goes to the topmost layer that handles it. Pausing is counted: the game is
// paused while at least one layer asks for it, whatever order they leave in.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class Node;

class ModalStack {
public:
    struct Layer {
        std::weak_ptr<Node> root;     // the popup's subtree, which takes the touches
        bool trapsInput = true;       // nothing below it can be touched
        bool pauses = false;          // holds the game's pause while on the stack
        std::function<void()> onBack; // none: the back key passes to the layers below
        bool lock = false;            // under every popup; `root` (if any) stays touchable
        // A layer stays above every layer of a lower order, whenever that one came: a screen
        // that must be answered first (consent) lies above the popups drawn below it.
        int order = 0;
    };

    // Keeps one layer on the stack while it lives; destroying or resetting it pops the layer.
    // It may outlive the stack.
    class Holder {
    public:
        Holder() = default;
        Holder(Holder&& other) noexcept;
        Holder& operator=(Holder&& other) noexcept;
        ~Holder() { Reset(); }
        void Reset();  // pops the layer at the end of the frame
        explicit operator bool() const { return _id != 0; }

    private:
        friend class ModalStack;
        struct State;
        Holder(std::weak_ptr<State> state, std::uint64_t id) : _state(std::move(state)), _id(id) {}
        std::weak_ptr<State> _state;
        std::uint64_t _id = 0;
    };

    // Applies its pending changes in the engine's frame-end phase; the engine must outlive it.
    explicit ModalStack(Engine& engine);
    ~ModalStack();
    ModalStack(const ModalStack&) = delete;
    ModalStack& operator=(const ModalStack&) = delete;

    // The stack of the current event system, or none.
    static ModalStack* Current();

    [[nodiscard]] Holder Push(Layer layer);
    // A lock: keeps touches off everything but `except` (and the popups) until the holder goes.
    [[nodiscard]] Holder Lock(std::weak_ptr<Node> except = {}) { return Push({std::move(except), true, false, {}, true}); }

    // Performs the pushes and pops asked for so far (the engine's frame end does this).
    void ApplyPending();

    // Whether a touch may reach this node under the layers now on the stack.
    bool AllowsTouch(const Node* node) const;
    // Gives the back key to the topmost layer that handles it; false when none does.
    bool DeliverBack();
    std::size_t Count() const;
    bool IsPaused() const;

    // Called with true when the first pausing layer arrives and with false when the last one
    // leaves. By default it sets the time scale to 0 and back to what it was.
    std::function<void(bool)> pauseHandler;

private:
    std::shared_ptr<Holder::State> _state;
    Engine& _engine;
    std::uint64_t _phaseToken = 0;
};

}  // namespace engine

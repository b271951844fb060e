/*
 * Keeps the message queue, the table of handlers and the one current publisher. Post only appends
 * under the lock; DeliverMessages later looks up each handler by its receiver and method pair and
 * runs it.
 */
#include "engine/platform/Publisher.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::unique_ptr<Publisher>& CurrentSlot() {
    static std::unique_ptr<Publisher> current;
    return current;
}
}  // namespace

void Publisher::SetReceiver(const std::string& receiver, const std::string& method, Handler handler) {
    _receivers[{receiver, method}] = std::move(handler);
}

void Publisher::RemoveReceiver(const std::string& receiver, const std::string& method) {
    _receivers.erase({receiver, method});
}

void Publisher::Post(Message message) {
    std::lock_guard lock(_queueLock);
    _queue.push_back(std::move(message));
}

void Publisher::DeliverMessages() {
    std::vector<Message> due;
    {
        std::lock_guard lock(_queueLock);
        // Handlers run after the lock is released, so they may call Post without deadlock; what
        // they post waits for the next delivery.
        due.swap(_queue);
    }
    for (const Message& m : due) {
        const auto found = _receivers.find({m.receiver, m.method});
        if (found == _receivers.end()) {
            Log::Error("Publisher: no receiver for " + m.receiver + "." + m.method + "; message dropped");
            continue;
        }
        // A copy: the handler may replace or remove itself.
        Handler handler = found->second;
        handler(m.data);
    }
}

Publisher& Publisher::Current() {
    auto& current = CurrentSlot();
    // Also creates a new one after SetCurrent was given null.
    if (!current) current = CreatePlatformPublisher(false);
    return *current;
}

// Destroys the previous publisher, so references taken from Current earlier become invalid.
void Publisher::SetCurrent(std::unique_ptr<Publisher> publisher) { CurrentSlot() = std::move(publisher); }

}  // namespace engine

/*
 * Lets tests check the order of engine calls as plain text. Recorder components write one line for
 * each hook into a Journal shared by reference, Frames ticks the engine to make the hooks run, and
 * Take hands over what was written since the last look. LogLines catches errors beside it by
 * replacing the log's sink for as long as it lives.
 */
#pragma once
// A journal of what the engine called, and a component that writes every hook into it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace coretest {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Empties the journal as it returns the lines, so each check sees just what happened since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Recorder : public engine::Component {
public:
    // The journal is held by reference and must outlive the component, since OnDestroy still
    // writes to it.
    Recorder(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    std::function<void()> onUpdate, onLateUpdate;
    int field = 0;          // set by builders after AddComponent
    // Stays -1 until Awake has run. Afterwards it tells whether Awake came before or after the
    // builder set the field: 0 if before, the builder's value if after.
    int fieldSeenInAwake = -1;

protected:
    void Awake() override {
        fieldSeenInAwake = field;
        Write("Awake");
    }
    void OnEnable() override { Write("OnEnable"); }
    void OnDisable() override { Write("OnDisable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        Write("Update");
        // The hook is written down before the callback runs, so lines the callback causes come
        // after it.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        Write("LateUpdate");
        if (onLateUpdate) onLateUpdate();
    }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) { _journal.Add(_name + "." + hook); }
    Journal& _journal;
    std::string _name;
};

// Collects log lines while it lives.
class LogLines {
public:
    LogLines()
        : _previous(engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
              if (level == engine::Log::Level::Error) errors.emplace_back(line);
          })) {}
    // Puts back the sink found at construction, so these objects can be nested if they end in
    // reverse order.
    ~LogLines() { engine::Log::SetSink(std::move(_previous)); }
    std::vector<std::string> errors;

private:
    engine::Log::Sink _previous;
};

inline constexpr float kFrame = 1.f / 60;

inline void Frames(engine::Engine& engine, int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.Tick(dt);
}

// Needs an active scene, so the scene must be loaded before this is called.
inline engine::Node* TopLevel(engine::Engine& engine, std::string name) {
    return engine.Scenes().ActiveScene()->Root()->CreateChild(std::move(name));
}

}  // namespace coretest

#pragma once
// One run of the game: the engine, its event system, sound, and either a window with the
// main loop or the headless driver reading commands. The game subscribes to onPause and
// onQuit (to save), registers its screens and driver commands, then calls Run.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class AudioBackend;
class AudioRecorder;
class OpenAlAudioBackend;
class DeferredAudioBackend;
class TestClock;
class Engine;
class EventSystem;
class Renderer;
class SurfaceRenderTarget;
class WindowRenderTarget;

class Application {
public:
    static constexpr int kWindowWidth = 576, kWindowHeight = 1024;
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60;

    // Sets up the data folder and the random seed from the options and creates the engine;
    // no window yet. Becomes the current application.
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    static Application* Current();

    const AppOptions& Options() const { return _options; }
    bool IsHeadless() const { return _options.headless; }
    Engine& GetEngine() { return *_engine; }
    EventSystem& Events() { return *_events; }
    AudioBackend& Audio() { return *_audio; }
    // With --record-audio: everything mixed so far (written to the file at quit).
    const AudioRecorder* Recording() const { return _recorder.get(); }
    // Present in both modes so the game adds its commands without asking which runs.
    HeadlessDriver& Driver() { return _driver; }

    Event<bool> onPause;  // true: sent to the background; false: back
    Event<> onQuit;       // once, before the app ends

    // Runs `startup`, then loads `firstScene` at once (headless: at the design resolution;
    // window: opens it, fitted to it). False (logged) when the window cannot be opened.
    bool Launch(const std::function<void()>& startup, const std::string& firstScene);
    // Launch, then the main loop or the headless commands until quit. The exit code: 2 when a
    // file the command line names cannot serve (nothing started), 1 when the game could not
    // start or the sound recording could not be written, else 0.
    int Run(const std::function<void()>& startup, const std::string& firstScene);

    // One frame of `unscaledDt` seconds: the engine's tick and the sound it drives.
    void StepFrame(float unscaledDt);
    // The local wall clock the game reads, set to `local` and from then on run with the
    // frames (headless; also what --clock does at launch).
    void SetLocalClock(DateTime local);
    void SetPaused(bool paused);  // raises onPause when the state changes
    bool IsPaused() const { return _paused; }
    // Raises onQuit the first time; the loop ends after the current frame.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }

    Vec2 ScreenSize() const;
    // The screen is now this many pixels: every screen's root canvas refits to it.
    void FitScreen(Vec2 pixels);
    // Design units (1152 × 2048, origin bottom left) to screen pixels.
    Vec2 DesignToScreen(Vec2 design) const;
    // Draws the current frame in software and writes it; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);

private:
    void ChoosePublisher();
    bool OpenWindow();
    void MakeWindowRenderer();
    void RunWindowLoop();
    std::filesystem::path FontFolder() const;

    AppOptions _options;
    bool _sdlVideo = false;
    std::unique_ptr<AudioBackend> _audio;
    OpenAlAudioBackend* _loopback = nullptr;  // the backend when recording
    DeferredAudioBackend* _deviceAfterFirstFrame = nullptr;  // a window's sound, until it opens
    std::unique_ptr<AudioRecorder> _recorder;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<EventSystem> _events;
    std::unique_ptr<WindowRenderTarget> _window;
    std::unique_ptr<Renderer> _windowRenderer;
    std::unique_ptr<SurfaceRenderTarget> _shotTarget;
    std::unique_ptr<Renderer> _shotRenderer;
    HeadlessDriver _driver;
    std::shared_ptr<TestClock> _clock;  // none: the system clock
    DateTime _clockSetAt;
    double _clockRunSeconds = 0;
    bool _paused = false;
    bool _quitRequested = false;
    bool _recordingLost = false;  // --record-audio's file could not be written at quit
    Application* _previous = nullptr;
};

}  // namespace engine

#include "engine/app/Application.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <thread>
#include <utility>

#include "engine/app/MainLoopPolicy.h"
#include "engine/app/StopSignal.h"
#include "engine/app/PublisherSimCommands.h"
#include "engine/app/WindowInput.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Publisher.h"
#include "engine/platform/PublisherSim.h"
#include "engine/render/Renderer.h"
#include "engine/render/SurfaceRenderTarget.h"
#include "engine/render/WindowRenderTarget.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Application* current = nullptr;

std::filesystem::path DataFolder(const std::string& asked) {
    std::filesystem::path folder = asked;
    if (folder.empty()) {
        // The platform's per-user folder for this app (created by SDL).
        if (char* pref = SDL_GetPrefPath("zelk", Device::ProductName().c_str())) {
            folder = pref;
            SDL_free(pref);
        } else {
            Log::Error(std::string("App: no per-user data folder (") + SDL_GetError() + "); using the current folder");
            return std::filesystem::current_path();
        }
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("App: cannot create the data folder '" + folder.string() + "': " + error.message());
    return folder;
}

// A file the command line names that cannot serve, said before anything of the game starts;
// empty when all serve. A mistyped path ends the run at once, not after a whole game.
std::string CommandLineFileProblem(const AppOptions& options) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!options.scriptFile.empty()) {
        if (fs::is_directory(options.scriptFile, error))
            return "the script '" + options.scriptFile + "' is a folder, not a file";
        if (!fs::exists(options.scriptFile, error)) return "there is no script '" + options.scriptFile + "'";
    }
    if (!options.recordAudio.empty()) {
        const fs::path folder = fs::path(options.recordAudio).parent_path();
        if (!folder.empty() && !fs::is_directory(folder, error))
            return "there is no folder '" + folder.string() + "' for the recording '" + options.recordAudio + "'";
        if (fs::is_directory(options.recordAudio, error))
            return "the recording '" + options.recordAudio + "' names a folder, not a file";
    }
    return "";
}

int Milliseconds(double seconds) {
    const double ms = std::ceil(seconds * 1000);
    return ms >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(ms);
}

}  // namespace

Application::Application(AppOptions options)
    : _options(std::move(options)), _driver(*this), _previous(current) {
    current = this;
#if defined(__GLIBC__)
    // Pictures' pixels (hundreds of kilobytes to megabytes, decoded on other threads) get
    // mappings of their own that go back to the system when freed. By default glibc raises
    // this threshold after the first such free, and the threads' heaps then keep the memory.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    Files::SetPersistentDataPath(DataFolder(_options.dataDir));
    if (_options.seed) Random::InitState(*_options.seed);
    Device::SetSystemLanguage(_options.language.empty() ? Device::LocaleLanguage() : _options.language);
    // Headless runs read and write dates the same way on every machine.
    Culture::SetCurrent(_options.headless ? Culture::Invariant() : Culture::FromSystemLocale());
    if (_options.clock) SetLocalClock(*_options.clock);
    if (!_options.recordAudio.empty()) {
        auto loopback = std::make_unique<OpenAlAudioBackend>(OpenAlAudioBackend::Output::Loopback);
        _loopback = loopback.get();
        _recorder = std::make_unique<AudioRecorder>(OpenAlAudioBackend::kLoopbackRate);
        _audio = std::move(loopback);
    } else if (_options.headless) {
        _audio = std::make_unique<HeadlessAudioBackend>();
    } else {
        // The sound device opens once the first frame is on screen, not before it. With no
        // device the game plays on silently on a backend that only keeps time: a mixer of
        // silence would cost megabytes and a thread for nothing.
        auto deferred = std::make_unique<DeferredAudioBackend>([]() -> std::unique_ptr<AudioBackend> {
            auto device = std::make_unique<OpenAlAudioBackend>(OpenAlAudioBackend::Output::Device);
            if (device->IsOpen()) return device;
            Log::Info("Audio: no sound device; playing on silently");
            return std::make_unique<HeadlessAudioBackend>(false);
        });
        _deviceAfterFirstFrame = deferred.get();
        _audio = std::move(deferred);
    }
    _audio->MakeCurrent();
    _engine = std::make_unique<Engine>();
    _engine->quitAsked.Subscribe([this] { Quit(); });
    _events = std::make_unique<EventSystem>(*_engine);
    ChoosePublisher();
}

void Application::ChoosePublisher() {
    // A headless run opens no browser and asks for no consent unless the plug-in is simulated.
    AddressOpener::SetRecording(_options.headless);
    if (_options.publisherSim) {
        auto sim = std::make_unique<PublisherSim>();
        AddPublisherSimCommands(_driver, *sim);
        Publisher::SetCurrent(std::move(sim));
    } else {
        Publisher::SetCurrent(CreatePlatformPublisher(!_options.headless));
    }
}

Application::~Application() {
    // Drawing state before the window, the scenes before the sound they hold, SDL last.
    _shotRenderer.reset();
    _shotTarget.reset();
    _windowRenderer.reset();
    _window.reset();
    _events.reset();
    _engine.reset();
    _audio.reset();
    Publisher::SetCurrent(nullptr);
    if (_sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (_clock) Clock::SetCurrent(nullptr);
    if (current == this) current = _previous;
}

Application* Application::Current() { return current; }

bool Application::Launch(const std::function<void()>& startup, const std::string& firstScene) {
    if (_options.headless) FitScreen(Canvas::kDesignResolution);
    else if (!OpenWindow()) return false;
    else FitScreen(_window->PixelSize());
    if (startup) startup();
    SceneManager& scenes = _engine->Scenes();
    if (!scenes.IsRegistered(firstScene)) {
        Log::Error("App: no screen named '" + firstScene + "'");
        return false;
    }
    scenes.LoadScene(firstScene);
    scenes.ProcessPendingLoad();
    return true;
}

int Application::Run(const std::function<void()>& startup, const std::string& firstScene) {
    // Said in every build: the one who typed the command line must learn what is wrong with it.
    if (const std::string problem = CommandLineFileProblem(_options); !problem.empty()) {
        Log::Failure("App: " + problem);
        return 2;
    }
    std::ifstream script;
    if (!_options.scriptFile.empty()) {
        script.open(_options.scriptFile);
        if (!script) {
            Log::Failure("App: cannot read the script '" + _options.scriptFile + "': " + std::strerror(errno));
            return 2;
        }
    }
    if (!Launch(startup, firstScene)) {
        Quit();
        return 1;
    }
    // A window hears SIGTERM and SIGINT as SDL's quit event; the driver needs its own ear.
    if (_options.headless) StopSignal::Install();
    if (!_options.headless) RunWindowLoop();
    else if (_options.scriptFile.empty()) _driver.Run(std::cin, std::cout);
    else _driver.Run(script, std::cout);
    Quit();
    return _recordingLost ? 1 : 0;
}

bool Application::OpenWindow() {
#if defined(__ANDROID__)
    // The back key goes to the game instead of closing the activity, and the loop runs on
    // through a pause, so the game saves as it is sent to the background.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    // The table fits either way up, so the phone may turn as the player holds it.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("App: cannot start SDL's video: ") + SDL_GetError());
        return false;
    }
    _sdlVideo = true;
    // Portrait at the design's proportions, shrunk to fit a smaller display.
    float fit = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        fit = std::min({1.0f, 0.95f * static_cast<float>(usable.w) / kWindowWidth,
                        0.95f * static_cast<float>(usable.h) / kWindowHeight});
    _window = std::make_unique<WindowRenderTarget>(Device::ProductName(), static_cast<int>(kWindowWidth * fit),
                                                   static_cast<int>(kWindowHeight * fit));
    if (!_window->IsOpen()) return false;
    MakeWindowRenderer();
    float diagonalDpi = 0;
    if (SDL_GetDisplayDPI(0, &diagonalDpi, nullptr, nullptr) == 0) Device::SetDpi(diagonalDpi);
    else Log::Info(std::string("App: the display's density is unknown: ") + SDL_GetError());
    // SDL sends text only while asked to; on a phone that also brings up the keyboard.
    SDL_StopTextInput();
    _events->textInputWanted.Subscribe([](bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); });
    _events->textCopied.Subscribe([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    return true;
}

void Application::MakeWindowRenderer() {
    // A renderer made anew makes every picture's, atlas's and glyph page's texture again.
    _windowRenderer.reset();
    _windowRenderer = std::make_unique<Renderer>(*_window, FontFolder(), Renderer::Redraw::WhatChanged);
}

void Application::RunWindowLoop() {
    using Clock = std::chrono::steady_clock;
    WindowInput input(*_events);
    auto handle = [&](const SDL_Event& event) {
        switch (input.Handle(event, _window->PixelSize(), _window->PixelsPerPoint())) {
            case WindowInput::Happening::Quit: Quit(); break;
            case WindowInput::Happening::Pause: SetPaused(true); break;
            case WindowInput::Happening::Resume: SetPaused(false); break;
            case WindowInput::Happening::Resized: FitScreen(_window->PixelSize()); _engine->MarkDirty(); break;
            case WindowInput::Happening::Redraw: _windowRenderer->Invalidate(); _engine->MarkDirty(); break;
            case WindowInput::Happening::TexturesLost: MakeWindowRenderer(); _engine->MarkDirty(); break;
            case WindowInput::Happening::None: break;
        }
    };
    const auto loopStart = Clock::now();
    double nextFrameDue = 0;  // seconds after loopStart
    auto lastTick = loopStart;
    double maxDelta = MainLoopPolicy::kMaxFrameDelta;
    while (!_quitRequested) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (_quitRequested) break;
        // In the background nothing is drawn or advanced until the app comes back.
        if (_paused) {
            if (SDL_WaitEvent(&event)) handle(event);
            lastTick = Clock::now();
            continue;
        }
        const auto frameStart = Clock::now();
        const double elapsed = std::chrono::duration<double>(frameStart - lastTick).count();
        lastTick = frameStart;
        StepFrame(static_cast<float>(std::min(elapsed, maxDelta)));

        std::optional<double> wake = _engine->SecondsUntilNextCall();
        if (const auto audio = _audio->SecondsUntilService(); audio && (!wake || *audio < *wake)) wake = audio;
        const auto decision = MainLoopPolicy::Decide({_engine->IsBusy(), _engine->IsDirty(), wake});
        if (decision.draw) {
            if (_windowRenderer->Draw(_engine->Scenes())) _windowRenderer->Present();
            _engine->ClearDirty();
            if (_deviceAfterFirstFrame) std::exchange(_deviceAfterFirstFrame, nullptr)->Open();
        }
        maxDelta = decision.maxNextDelta;
        switch (decision.wait) {
            case MainLoopPolicy::Wait::NextFrame:
                // Slept to the microsecond: whole milliseconds made 60 frames a second 57 or 58.
                nextFrameDue = MainLoopPolicy::NextFrameStart(
                    nextFrameDue, std::chrono::duration<double>(frameStart - loopStart).count(), Device::TargetFrameRate());
                std::this_thread::sleep_until(loopStart + std::chrono::duration_cast<Clock::duration>(
                                                              std::chrono::duration<double>(nextFrameDue)));
                break;
            case MainLoopPolicy::Wait::InputOrTimeout:
                if (SDL_WaitEventTimeout(&event, Milliseconds(decision.timeout))) handle(event);
                break;
            case MainLoopPolicy::Wait::Input:
                if (SDL_WaitEvent(&event)) handle(event);
                break;
        }
    }
}

void Application::SetLocalClock(DateTime local) {
    if (!_clock) {
        _clock = std::make_shared<TestClock>(local);
        Clock::SetCurrent(_clock);
    }
    _clockSetAt = local;
    _clockRunSeconds = 0;
    _clock->Set(local);
}

void Application::StepFrame(float unscaledDt) {
    // What the plug-in sent since the last frame, before the frame's own work.
    Publisher::Current().DeliverMessages();
    if (_clock) {
        _clockRunSeconds += unscaledDt;
        _clock->Set(_clockSetAt + std::chrono::milliseconds(std::llround(_clockRunSeconds * 1000)));
    }
    _engine->Tick(unscaledDt);
    _audio->Advance(unscaledDt);
    if (_recorder) _recorder->Append(_loopback->LastMix());
}

void Application::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    // The game's clock, its penalty and timed hints run on scaled time.
    _engine->Clock().inBackground = paused;
    _audio->SetDevicePaused(paused);
    onPause.Invoke(paused);
}

void Application::Quit() {
    if (_quitRequested) return;
    _quitRequested = true;
    onQuit.Invoke();
    if (_recorder) _recordingLost = !_recorder->Write(_options.recordAudio);
}

Vec2 Application::ScreenSize() const { return Canvas::ScreenSize(); }

Vec2 Application::DesignToScreen(Vec2 design) const {
    const Vec2 screen = ScreenSize();
    const Vec2 d = Canvas::kDesignResolution;
    return design * std::min(screen.x / d.x, screen.y / d.y);
}

void Application::FitScreen(Vec2 pixels) { Canvas::SetScreenSize(pixels); }

std::filesystem::path Application::FontFolder() const {
    const auto font = Files::FindContent("fonts/DejaVuSans.ttf");
    return font ? font->parent_path() : std::filesystem::path("fonts");
}

bool Application::SaveScreenshot(const std::string& path) {
    const Vec2 size = ScreenSize();
    const int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
    if (!_shotTarget || _shotTarget->PixelSize() != Vec2{static_cast<float>(w), static_cast<float>(h)}) {
        _shotRenderer.reset();
        _shotTarget = std::make_unique<SurfaceRenderTarget>(w, h);
        if (!_shotTarget->IsOpen()) return false;
        _shotRenderer = std::make_unique<Renderer>(*_shotTarget, FontFolder());
    }
    _shotRenderer->Draw(_engine->Scenes());
    _shotRenderer->Present();
    return _shotTarget->SavePng(path);
}

}  // namespace engine

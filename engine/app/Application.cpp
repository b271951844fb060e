#include "engine/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>

#include "engine/app/MainLoopPolicy.h"
#include "engine/app/StopSignal.h"
#include "engine/app/WindowInput.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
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

int Milliseconds(double seconds) {
    const double ms = std::ceil(seconds * 1000);
    return ms >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(ms);
}

}  // namespace

Application::Application(AppOptions options)
    : _options(std::move(options)), _driver(*this), _previous(current) {
    current = this;
    Files::SetPersistentDataPath(DataFolder(_options.dataDir));
    if (_options.seed) Random::InitState(*_options.seed);
    if (_options.headless) _audio = std::make_unique<HeadlessAudioBackend>();
    else _audio = std::make_unique<OpenAlAudioBackend>();
    _audio->MakeCurrent();
    _engine = std::make_unique<Engine>();
    _events = std::make_unique<EventSystem>(*_engine);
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
    if (_sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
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
    if (!Launch(startup, firstScene)) {
        Quit();
        return 1;
    }
    // A window hears SIGTERM and SIGINT as SDL's quit event; the driver needs its own ear.
    if (_options.headless) StopSignal::Install();
    if (!_options.headless) {
        RunWindowLoop();
    } else if (_options.scriptFile.empty()) {
        _driver.Run(std::cin, std::cout);
    } else {
        std::ifstream script(_options.scriptFile);
        if (!script) {
            Log::Error("App: cannot read the script '" + _options.scriptFile + "'");
            Quit();
            return 2;
        }
        _driver.Run(script, std::cout);
    }
    Quit();
    return 0;
}

bool Application::OpenWindow() {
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
    _windowRenderer = std::make_unique<Renderer>(*_window, FontFolder());
    return true;
}

void Application::RunWindowLoop() {
    using Clock = std::chrono::steady_clock;
    auto secondsSince = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
    WindowInput input(*_events);
    auto handle = [&](const SDL_Event& event) {
        switch (input.Handle(event, _window->PixelSize(), _window->PixelsPerPoint())) {
            case WindowInput::Happening::Quit: Quit(); break;
            case WindowInput::Happening::Pause: SetPaused(true); break;
            case WindowInput::Happening::Resume: SetPaused(false); break;
            case WindowInput::Happening::Resized: FitScreen(_window->PixelSize()); _engine->MarkDirty(); break;
            case WindowInput::Happening::Redraw: _engine->MarkDirty(); break;
            case WindowInput::Happening::None: break;
        }
    };
    auto lastTick = Clock::now();
    double maxDelta = MainLoopPolicy::kMaxFrameDelta;
    while (!_quitRequested) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (_quitRequested) break;
        const auto frameStart = Clock::now();
        const double elapsed = std::chrono::duration<double>(frameStart - lastTick).count();
        lastTick = frameStart;
        StepFrame(static_cast<float>(std::min(elapsed, maxDelta)));

        const auto decision =
            MainLoopPolicy::Decide({_engine->IsBusy(), _engine->IsDirty(), _engine->SecondsUntilNextCall()});
        if (decision.draw) {
            _windowRenderer->Draw(_engine->Scenes());
            _windowRenderer->Present();
            _engine->ClearDirty();
        }
        maxDelta = decision.maxNextDelta;
        switch (decision.wait) {
            case MainLoopPolicy::Wait::NextFrame:
                if (double rest = MainLoopPolicy::SecondsToNextFrame(Device::TargetFrameRate(), secondsSince(frameStart));
                    rest > 0)
                    SDL_Delay(static_cast<Uint32>(Milliseconds(rest)));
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

void Application::StepFrame(float unscaledDt) {
    _engine->Tick(unscaledDt);
    _audio->Advance(unscaledDt);
}

void Application::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    // The game's clock, its penalty and timed hints run on scaled time.
    _engine->Clock().inBackground = paused;
    if (auto* openAl = dynamic_cast<OpenAlAudioBackend*>(_audio.get())) openAl->SetDevicePaused(paused);
    onPause.Invoke(paused);
}

void Application::Quit() {
    if (_quitRequested) return;
    _quitRequested = true;
    onQuit.Invoke();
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

/*
 * Translates SDL events into input queued on the event system, and returns to the caller what
 * concerns the app as a whole, such as quitting, pausing or a new size. One key press may be
 * queued in several forms: as back, an edit key, a navigation step and a shortcut. The left mouse
 * button and the first finger share one pointer: whichever is down holds it, and presses of the
 * other are dropped until it is let go. Positions leave here in pixels from the bottom left.
 */
#include "engine/app/WindowInput.h"

#include <SDL.h>

#include <optional>

#include "engine/input/EventSystem.h"

namespace engine {
namespace {

// Only Tab looks at the modifiers; an arrow walks the same way with or without them.
std::optional<NavigationKey> NavigationOf(int key, int modifiers) {
    switch (key) {
        case SDLK_TAB: return (modifiers & KMOD_SHIFT) ? NavigationKey::Previous : NavigationKey::Next;
        case SDLK_UP:
        case SDLK_LEFT: return NavigationKey::Previous;
        case SDLK_DOWN:
        case SDLK_RIGHT: return NavigationKey::Next;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: return NavigationKey::Activate;
        default: return std::nullopt;
    }
}

}  // namespace

// Returns whether an edit key was queued, which Handle passes on with the navigation for the same
// press. A paste returns false, because it is queued as text.
bool WindowInput::QueueEditing(int key, int modifiers) {
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    const bool command = (modifiers & (KMOD_CTRL | KMOD_GUI)) != 0;
    std::optional<EditKey> edit;
    switch (key) {
        case SDLK_BACKSPACE: edit = EditKey::Backspace; break;
        case SDLK_DELETE: edit = EditKey::Delete; break;
        case SDLK_LEFT: edit = EditKey::Left; break;
        case SDLK_RIGHT: edit = EditKey::Right; break;
        case SDLK_HOME: edit = EditKey::Home; break;
        case SDLK_END: edit = EditKey::End; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: edit = EditKey::Submit; break;
        case SDLK_TAB: edit = shift ? EditKey::PreviousField : EditKey::NextField; break;
        // Without Ctrl or the GUI key a letter is ordinary typing, which SDL delivers separately
        // as SDL_TEXTINPUT.
        case SDLK_a: if (command) edit = EditKey::SelectAll; break;
        case SDLK_c: if (command) edit = EditKey::Copy; break;
        case SDLK_x: if (command) edit = EditKey::Cut; break;
        case SDLK_v:
            if (command && SDL_HasClipboardText()) {
                // SDL hands over a buffer that the caller must release with SDL_free.
                char* text = SDL_GetClipboardText();
                _events.QueueText(text ? text : "");
                SDL_free(text);
            }
            break;
        default: break;
    }
    // Shift stretches the selection as the caret moves.
    const bool moves = edit == EditKey::Left || edit == EditKey::Right || edit == EditKey::Home || edit == EditKey::End;
    // Shift+End extends the selection; Shift+Backspace is queued as a plain Backspace.
    if (edit) _events.QueueEditKey(*edit, shift && moves);
    return edit.has_value();
}

WindowInput::Happening WindowInput::Handle(const SDL_Event& e, Vec2 pixelSize, float pixelsPerPoint) {
    // SDL counts mouse points down from the top, the game counts pixels up from the bottom. At 2
    // pixels a point in a 1000 × 2000 window, (100, 50) becomes (200, 1900).
    auto fromPoints = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * pixelsPerPoint, pixelSize.y - static_cast<float>(y) * pixelsPerPoint};
    };
    // Touch positions are fractions of the window: (0.5, 0.25) at 1000 × 2000 becomes (500, 1500).
    auto fromTouch = [&](float x, float y) { return Vec2{x * pixelSize.x, (1 - y) * pixelSize.y}; };
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Happening::Quit;
        case SDL_APP_WILLENTERBACKGROUND:
            return Happening::Pause;
        case SDL_APP_DIDENTERFOREGROUND:
            return Happening::Resume;
        // The GPU dropped what was drawn into textures, or every texture with the device (a
        // phone's context lost in the background).
        case SDL_RENDER_TARGETS_RESET: return Happening::Redraw;
        case SDL_RENDER_DEVICE_RESET: return Happening::TexturesLost;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: return Happening::Pause;
                case SDL_WINDOWEVENT_RESTORED: return Happening::Resume;
                case SDL_WINDOWEVENT_SIZE_CHANGED: return Happening::Resized;
                case SDL_WINDOWEVENT_EXPOSED: return Happening::Redraw;
                default: return Happening::None;
            }
        case SDL_KEYDOWN: {
            // Ignoring repeats makes a held key go back once, not through one screen after
            // another.
            const bool back = !e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK);
            if (back) _events.QueueBack();
            const bool edits = !back && QueueEditing(e.key.keysym.sym, e.key.keysym.mod);
            // A held Tab or arrow goes on walking, but a held Return or Space must not press the
            // button again and again.
            if (const auto navigation = NavigationOf(e.key.keysym.sym, e.key.keysym.mod);
                navigation && !(e.key.repeat && *navigation == NavigationKey::Activate))
                _events.QueueNavigation(*navigation, edits);
            if (const SDL_Keycode key = e.key.keysym.sym;
                !e.key.repeat && ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))) {
                // Shift counts only with Ctrl held: a shifted letter alone is the letter.
                const bool ctrl = e.key.keysym.mod & KMOD_CTRL, shift = e.key.keysym.mod & KMOD_SHIFT;
                // SDL's codes for these keys are their ASCII values, so the cast gives the
                // character: Ctrl+Shift+Z is queued as "ctrl+shift+z".
                _events.QueueShortcut(std::string(ctrl ? (shift ? "ctrl+shift+" : "ctrl+") : "") + static_cast<char>(key));
            }
            return Happening::None;
        }
        case SDL_TEXTINPUT:
            _events.QueueText(e.text.text);
            return Happening::None;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as mouse events under this id; taking them as well would
            // queue each touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || _finger) break;
            if (e.button.button == SDL_BUTTON_RIGHT) _events.QueueSecondaryDown(fromPoints(e.button.x, e.button.y));
            if (e.button.button != SDL_BUTTON_LEFT) break;
            _mouseDown = true;
            _events.QueuePointerDown(fromPoints(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is held, so hovering queues nothing.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            _events.QueuePointerMove(fromPoints(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // Goes through even while a finger holds the pointer, so that a right press queued
            // before the finger came down is still ended.
            if (e.button.button == SDL_BUTTON_RIGHT) _events.QueueSecondaryUp(fromPoints(e.button.x, e.button.y));
            // A left release whose press was dropped above is dropped too.
            if (e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
            _mouseDown = false;
            _events.QueuePointerUp(fromPoints(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
            if (_finger || _mouseDown) break;
            _finger = e.tfinger.fingerId;
            _events.QueuePointerDown(fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            // An empty _finger equals no id, so this also drops the moves of fingers whose press
            // was not taken.
            if (_finger != e.tfinger.fingerId) break;
            _events.QueuePointerMove(fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (_finger != e.tfinger.fingerId) break;
            // Frees the pointer for the next finger or the mouse.
            _finger.reset();
            _events.QueuePointerUp(fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        default:
            break;
    }
    return Happening::None;
}

}  // namespace engine

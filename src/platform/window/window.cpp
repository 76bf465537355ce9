// SDL2 window, context and event translation. Touch positions arrive normalised
// with y down; the engine's input wants pixels with y up, like the mouse.
#include "platform/window/window.h"

#include "platform/log/log.h"
#include "platform/window/driver_pin.h"
#include "platform/window/gamepads.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <map>

namespace engine::window {

// Opens an SDL window with a GL context and turns SDL events into the engine's input once a frame.
// Window::open builds everything held in Impl, and the destructor takes it down in reverse. In
// pump each event is offered first to the gamepads, then to the hook, and only then becomes key,
// pointer, touch or wheel input. Positions are converted to drawable pixels with y up on the way.
// The finger map and mouse_down are kept between frames, so a drag or touch can span several
// pumps, and losing focus clears both.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set only when open started SDL's video itself; video that was already running is left to
    // whoever started it.
    bool owns_sdl = false;
    std::function<bool(const void*)> hook;
    std::map<SDL_FingerID, int> fingers;  // SDL finger -> engine finger id (1, 2, ...)
    glm::ivec2 windowed_size{1280, 720};  // restored when fullscreen ends
    // True while the left button is acting as the mouse finger, which makes motion a drag instead
    // of a hover. A real touch or a loss of focus clears it before the button is released.
    bool mouse_down = false;
    Uint64 start = 0;
    std::unique_ptr<Gamepads> pads;         // SDL's game controllers
    input::GamepadState* pad = nullptr;     // the state they feed

    /// The mouse, keys or a touch were used: the pad gives way.
    void other_input() {
        if (pad) pad->note_other_input();
    }

    // Window coordinates can be coarser than drawable pixels on high-DPI displays, so each axis is
    // scaled by their ratio after y is flipped. With a 1280x720 window and a 2560x1440 drawable,
    // (100, 20) becomes (200, 1400).
    glm::vec2 to_pixels_from_window(int x, int y) const {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        const float sx = static_cast<float>(dw) / std::max(ww, 1), sy = static_cast<float>(dh) / std::max(wh, 1);
        return {x * sx, (wh - y) * sy};
    }
    // SDL gives touches as fractions of the window, so the drawable size alone is enough. At
    // 1280x720, (0.25, 0.25) becomes (320, 540).
    glm::vec2 to_pixels_from_normalised(float x, float y) const {
        int dw = 1, dh = 1;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return {x * dw, (1.0f - y) * dh};
    }
    // Only a finger going down passes create; motion and lift get -1 for a finger that is not in
    // the map, such as one still held after a focus loss cleared it. Numbers start at 1 because 0
    // is the mouse finger. With 1, 2 and 3 down, lifting 2 gives the next touch 2.
    int finger_for(SDL_FingerID id, bool create) {
        if (auto it = fingers.find(id); it != fingers.end()) return it->second;
        if (!create) return -1;
        // The smallest id not in use, so ids stay small like a phone's.
        int n = 1;
        while (std::any_of(fingers.begin(), fingers.end(), [n](const auto& f) { return f.second == n; })) ++n;
        fingers[id] = n;
        return n;
    }
};

// Key names reach the input state in lower case, so SDL's "Left Shift" is "left shift". The cast
// to unsigned char is needed because tolower is undefined for negative values, which bytes of
// non-ASCII names can be.
static std::string key_name(SDL_Keycode key) {
    std::string s = SDL_GetKeyName(key);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string* error) {
    // Each failure returns null through this helper. The half-built window then goes out of scope,
    // and its destructor releases the GL context and SDL window if they were made.
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
        return std::unique_ptr<Window>();
    };
    std::unique_ptr<Window> w(new Window());
    w->impl_ = std::make_unique<Impl>();
    Impl& d = *w->impl_;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return fail(std::string("cannot open a window: ") + SDL_GetError());
        d.owns_sdl = true;
    }
    // With no display SDL falls back to drivers that draw nowhere; a player would
    // see nothing, so that counts as no display unless someone asked for it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy") && !(asked && *asked)) {
        if (d.owns_sdl) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("cannot open a window: no display (set DISPLAY, or run under xvfb-run; --headless needs none)");
    }
    // These must be set before the window is created, because SDL chooses the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Raised to at least 64 on each side, so 0x0 becomes 64x64. It is stored even when starting in
    // fullscreen, so that leaving fullscreen has a size to go back to.
    d.windowed_size = glm::max(glm::ivec2(config.width, config.height), glm::ivec2(64));
    // A fullscreen window is created at the desktop's size: with no window
    // manager to resize it, SDL would report the desktop's size for a window
    // that stays as small as it was made, and the frame would be cropped.
    glm::ivec2 size = d.windowed_size;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    SDL_DisplayMode desktop{};
    // If the desktop mode cannot be read, the windowed size and centred position stay in place.
    if (config.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        size = {desktop.w, desktop.h};
        x = y = 0;
    }
    d.window = SDL_CreateWindow(config.title.c_str(), x, y, size.x, size.y, flags);
    if (!d.window) return fail(std::string("cannot open a window: ") + SDL_GetError());
    d.context = SDL_GL_CreateContext(d.window);
    if (!d.context) return fail(std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(d.window, d.context);
    keep_gl_driver_loaded();  // sanitizer builds: the leak check at exit sees the driver's memory
    // epoxy reads the version from the current context and gives ten times the major plus the
    // minor, so 3.1 is 31 and prints as "3.1". An OpenGL ES context is refused whatever its
    // version.
    const int version = epoxy_gl_version();
    if (version < 33 || !epoxy_is_desktop_gl())
        return fail("OpenGL 3.3 core is needed, the display offers " + std::to_string(version / 10) + "." +
                    std::to_string(version % 10));
    // The swap interval belongs to the current context, so this has to come after the context is
    // made current.
    w->set_vsync(config.vsync);
    // Made after the last check that can fail, so a failed open never starts the controller
    // subsystem.
    d.pads = std::make_unique<Gamepads>();
    d.start = SDL_GetPerformanceCounter();
    SDL_StartTextInput();
    return w;
}

Window::~Window() {
    if (!impl_) return;
    impl_->pads.reset();  // before SDL's events go
    // The context goes before the window it was made for. Either may be null after a failed open.
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->owns_sdl) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Both begin_frame calls come before polling, so that all events drained here belong to the new
// frame.
PumpResult Window::pump(input::InputState& input) {
    Impl& d = *impl_;
    PumpResult r;
    input.begin_frame();
    if (d.pad) d.pad->begin_frame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Pads first: plugging one in or out must never be swallowed by an overlay.
        if (d.pads && d.pads->handle(e)) continue;
        if (d.hook && d.hook(&e)) continue;
        switch (e.type) {
            case SDL_QUIT: r.quit = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) r.resized = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Releases that happen while another window has the focus may never arrive
                    // here, so everything held is let go now. Otherwise a key could stay down
                    // until it was pressed again.
                    input.release_all();
                    if (d.pad) d.pad->release_all();
                    d.mouse_down = false;
                    d.fingers.clear();
                }
                if (e.window.event == SDL_WINDOWEVENT_LEAVE) input.pointer_left();
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) r.quit = true;
                break;
            case SDL_KEYDOWN:
                // A held key sends repeated key-downs, which would flip fullscreen back and forth.
                // F11 is still passed on as a normal key afterwards.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggle_fullscreen();
                d.other_input();
                input.set_key(key_name(e.key.keysym.sym), true);
                break;
            case SDL_KEYUP: input.set_key(key_name(e.key.keysym.sym), false); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // already seen as a touch
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                if (down) d.other_input();
                // Left, right and middle become "mouse 0", "mouse 1" and "mouse 2"; -1 marks other
                // buttons, which are ignored.
                const int index = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                                 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
                if (index >= 0) input.set_key("mouse " + std::to_string(index), down);
                // The left button is always reported as a key, but it moves the pointer finger
                // only while no touch is down, so mouse and touch do not act at once.
                if (index == 0 && d.fingers.empty()) {
                    const glm::vec2 p = d.to_pixels_from_window(e.button.x, e.button.y);
                    if (down) input.finger_down(input::kMouseFinger, p);
                    else input.finger_up(input::kMouseFinger, p);
                    d.mouse_down = down;
                }
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                if (d.mouse_down) input.finger_move(input::kMouseFinger, d.to_pixels_from_window(e.motion.x, e.motion.y));
                else input.mouse_move(d.to_pixels_from_window(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                d.other_input();
                // With flipped scrolling SDL reports the wheel with its sign reversed, so a y of 2
                // is turned back to -2.
                input.add_wheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
                break;
            case SDL_FINGERDOWN: {
                d.other_input();
                if (d.mouse_down) {  // a real touch takes over from the mouse finger
                    // The touch event says nothing about the mouse, so its finger is lifted at the
                    // input's current pointer position.
                    input.finger_up(input::kMouseFinger, input.pointer());
                    d.mouse_down = false;
                }
                input.finger_down(d.finger_for(e.tfinger.fingerId, true), d.to_pixels_from_normalised(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERMOTION: {
                const int id = d.finger_for(e.tfinger.fingerId, false);
                if (id > 0) input.finger_move(id, d.to_pixels_from_normalised(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERUP: {
                const int id = d.finger_for(e.tfinger.fingerId, false);
                if (id > 0) input.finger_up(id, d.to_pixels_from_normalised(e.tfinger.x, e.tfinger.y));
                // Erased only after the lookup above, which needs the entry; this frees the number
                // for the next touch.
                d.fingers.erase(e.tfinger.fingerId);
                break;
            }
            default: break;
        }
    }
    // Read after the events, so a resize or F11 handled in this pump already counts for this
    // frame.
    input.set_screen_size(glm::vec2(drawable_size()));
    return r;
}

void Window::swap() { SDL_GL_SwapWindow(impl_->window); }

glm::ivec2 Window::drawable_size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {w, h};
}

bool Window::fullscreen() const {
    // The desktop flag includes SDL's plain fullscreen bit, so either kind of fullscreen counts.
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::set_fullscreen(bool on) {
    Impl& d = *impl_;
    // Turning fullscreen on twice would otherwise store the desktop's size as the windowed size.
    if (on == fullscreen()) return;
    SDL_Window* w = d.window;
    if (on) {
        // Has to be read before the window is resized to the desktop below.
        SDL_GetWindowSize(w, &d.windowed_size.x, &d.windowed_size.y);
        // Cover the desktop ourselves first: a bare X server has no window
        // manager to do it, and with one this is what it would do anyway.
        SDL_DisplayMode desktop{};
        // SDL returns a negative index on failure; the first display is used then.
        const int display = std::max(SDL_GetWindowDisplayIndex(w), 0);
        SDL_Rect bounds{};
        if (SDL_GetDesktopDisplayMode(display, &desktop) == 0 && SDL_GetDisplayBounds(display, &bounds) == 0) {
            SDL_SetWindowPosition(w, bounds.x, bounds.y);
            SDL_SetWindowSize(w, desktop.w, desktop.h);
        }
    }
    if (SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warning(std::string("window: cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    if (!on) {
        // The size comes first, because centring is worked out from the window's current size.
        SDL_SetWindowSize(w, d.windowed_size.x, d.windowed_size.y);
        SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void Window::set_vsync(bool on) {
    // Adaptive vsync first (tears rather than stalls when late), then plain vsync.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::keep_screen_awake(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

// The pointer is kept here for frame starts, focus loss and other input, and in Gamepads for
// controller events. Neither owns it, so the state must outlive its use here or be detached with
// null.
void Window::attach_gamepad(input::GamepadState* pad) {
    impl_->pad = pad;
    if (impl_->pads) impl_->pads->attach(pad);
}

std::string Window::gamepad_description() const {
    return impl_->pads ? impl_->pads->summary() : "none connected";
}

// Replaces the previous hook; an empty function turns it off. Controller events that Gamepads
// handles never reach it.
void Window::set_event_hook(std::function<bool(const void*)> hook) { impl_->hook = std::move(hook); }
void* Window::native_window() const { return impl_->window; }
void* Window::gl_context() const { return impl_->context; }

// Needs the GL context to be current. glGetString can return null, and building a string from null
// is undefined, hence the "?".
std::string Window::gl_description() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string("OpenGL ") + (version ? version : "?") + ", " + (renderer ? renderer : "?");
}

double Window::seconds() const {
    // The ticks are subtracted as integers before the conversion, so a large counter value costs
    // no precision.
    return static_cast<double>(SDL_GetPerformanceCounter() - impl_->start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace engine::window

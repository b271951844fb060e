// Starts a program on the X display and measures, from its exec: when its window is mapped,
// when the window first shows a pixel that is not black, then its memory two seconds later.
// Prints one line of JSON; the program is left running for the caller (its pid is in the line).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// SDL may map and destroy a window of its own before the real one: a request on a window that
// is gone is noted, not fatal.
bool windowGone = false;
int NoteError(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadMatch || error->error_code == BadDrawable)
        windowGone = true;
    return 0;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A grid of points over the window: any of them lit means the program has drawn a frame.
bool ShowsAPicture(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    bool lit = false;
    for (int y = attributes.height / 16; y < attributes.height && !lit; y += attributes.height / 8)
        for (int x = attributes.width / 16; x < attributes.width && !lit; x += attributes.width / 8)
            lit = (XGetPixel(image, x, y) & 0xffffff) != 0;
    XDestroyImage(image);
    return lit;
}

long StatusKiB(int pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]   (on the display named by DISPLAY)\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "probe: no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSetErrorHandler(NoteError);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's output goes to standard error, so that a caller reading the probe's one
        // line does not wait for the program to end.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    Window window = 0;
    double mapped = -1;
    double firstFrame = -1;
    while (firstFrame < 0 && MillisecondsSince(start) < 20000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == DestroyNotify && event.xdestroywindow.window == window) window = 0;
            if (event.type == MapNotify && window == 0) {
                window = event.xmap.window;
                mapped = MillisecondsSince(start);
            }
        }
        if (window && ShowsAPicture(display, window)) firstFrame = MillisecondsSince(start);
        XSync(display, False);
        if (windowGone) {
            window = 0;
            windowGone = false;
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::printf("{\"pid\":%d,\"window_ms\":%.1f,\"first_frame_ms\":%.1f,\"vmhwm_kib\":%ld,\"rssanon_kib\":%ld}\n",
                static_cast<int>(pid), mapped, firstFrame, StatusKiB(pid, "VmHWM"), StatusKiB(pid, "RssAnon"));
    XCloseDisplay(display);
    return firstFrame < 0 ? 1 : 0;
}

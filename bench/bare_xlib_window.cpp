// The physical floor beside the toolkit's: the least any X11 program does to cover the screen
// with a picture of its own. A window of the screen's size fills one image in shared memory and
// puts it on every expose; each key fills the image with the next of two colours and puts it
// again, whole.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

void fill(XImage *image, std::uint32_t pixel)
{
    auto *pixels = reinterpret_cast<std::uint32_t *>(image->data);
    std::fill(pixels, pixels + std::size_t(image->bytes_per_line / 4) * std::size_t(image->height), pixel);
}

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "bare_xlib_window: no X display with shared memory\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int w = DisplayWidth(display, screen), h = DisplayHeight(display, screen);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, unsigned(w), unsigned(h), 0, 0, 0);
    XSelectInput(display, window, ExposureMask | KeyPressMask);
    XStoreName(display, window, "bare Xlib window");

    XShmSegmentInfo segment{};
    XImage *image = XShmCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                                    ZPixmap, nullptr, &segment, unsigned(w), unsigned(h));
    segment.shmid = shmget(IPC_PRIVATE, std::size_t(image->bytes_per_line) * std::size_t(h), IPC_CREAT | 0600);
    segment.shmaddr = image->data = static_cast<char *>(shmat(segment.shmid, nullptr, 0));
    XShmAttach(display, &segment);
    shmctl(segment.shmid, IPC_RMID, nullptr);
    fill(image, 0xFF00FF);
    XMapWindow(display, window);

    const GC gc = DefaultGC(display, screen);
    bool white = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress) {
            white = !white;
            fill(image, white ? 0xFFFFFF : 0x000000);
        } else if (event.type != Expose || event.xexpose.count != 0) {
            continue;
        }
        XShmPutImage(display, window, gc, image, 0, 0, 0, 0, unsigned(w), unsigned(h), False);
        XFlush(display);
    }
}

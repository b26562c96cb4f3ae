#include "x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>

namespace bench {

struct XScreen::Connection {
    Display* display = nullptr;
    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }
};

std::unique_ptr<XScreen> XScreen::open()
{
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!connection->display || !XTestQueryExtension(connection->display, &event, &error, &major, &minor))
        return nullptr;
    return std::unique_ptr<XScreen>(new XScreen(std::move(connection)));
}

XScreen::XScreen(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}
XScreen::~XScreen() = default;

void XScreen::pressCode(unsigned long keysym)
{
    Display* x = m_connection->display;
    const KeyCode code = XKeysymToKeycode(x, keysym);
    XTestFakeKeyEvent(x, code, True, CurrentTime);
    XTestFakeKeyEvent(x, code, False, CurrentTime);
    XFlush(x);
}

void XScreen::pressLetter(char lowercase) { pressCode(XK_a + (lowercase - 'a')); }

void XScreen::press(Key key) { pressCode(key == Key::Return ? XK_Return : XK_Escape); }

int XScreen::width() const { return DisplayWidth(m_connection->display, DefaultScreen(m_connection->display)); }
int XScreen::height() const { return DisplayHeight(m_connection->display, DefaultScreen(m_connection->display)); }

std::vector<char> XScreen::grab(int x, int y, int w, int h) const
{
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(width(), x + w), bottom = std::min(height(), y + h);
    if (right <= left || bottom <= top)
        return {};
    XImage* image = XGetImage(m_connection->display, DefaultRootWindow(m_connection->display), left, top,
                              static_cast<unsigned>(right - left), static_cast<unsigned>(bottom - top), AllPlanes,
                              ZPixmap);
    if (!image)
        return {};
    std::vector<char> bytes(image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
}

int XScreen::serverProcess() const
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(ConnectionNumber(m_connection->display), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return 0;
    return peer.pid;
}

bool XScreen::reportDrawing()
{
    Display* x = m_connection->display;
    int event = 0, error = 0;
    if (!XDamageQueryExtension(x, &event, &error))
        return false;
    // Every drawing as its rectangle, the windows' own included.
    XDamageCreate(x, DefaultRootWindow(x), XDamageReportRawRectangles);
    XFlush(x);
    m_damageEvent = event;
    return true;
}

bool XScreen::waitForDrawing(int x, int y, int w, int h, std::chrono::steady_clock::time_point deadline)
{
    Display* display = m_connection->display;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != m_damageEvent + XDamageNotify)
                continue;
            const XRectangle& drawn = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
            if (drawn.x < x + w && x < drawn.x + drawn.width && drawn.y < y + h && y < drawn.y + drawn.height)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(std::min<long long>(left.count() + 1, 100)));
    }
}

}  // namespace bench

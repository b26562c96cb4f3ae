#include "x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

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

}  // namespace bench

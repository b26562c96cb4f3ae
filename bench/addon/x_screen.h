// The X server as a user meets it: keys pressed through XTest, and the pixels of a part of the
// screen as the server holds them. Kept apart because Xlib's macros clash with Qt's names.
#pragma once
#include <chrono>
#include <memory>
#include <vector>

namespace bench {

class XScreen {
public:
    enum class Key { Return, Escape };

    // Nothing when there is no display or it has no XTest extension.
    static std::unique_ptr<XScreen> open();
    ~XScreen();

    void pressLetter(char lowercase);
    void press(Key key);
    int width() const;
    int height() const;
    // The pixels of the rectangle, clipped to the screen.
    std::vector<char> grab(int x, int y, int w, int h) const;
    // The process of the X server at the other end of a local connection; 0 when unknown.
    int serverProcess() const;
    // Asks the server to report each drawing on the screen (the DAMAGE extension); false when
    // it cannot.
    bool reportDrawing();
    // Waits for a drawing reported since the last call that touches the rectangle: false when
    // `deadline` passes first.
    bool waitForDrawing(int x, int y, int w, int h, std::chrono::steady_clock::time_point deadline);

private:
    struct Connection;
    explicit XScreen(std::unique_ptr<Connection> connection);
    void pressCode(unsigned long keysym);
    std::unique_ptr<Connection> m_connection;
    int m_damageEvent = -1;  // the first event number of the DAMAGE extension once asked
};

}  // namespace bench

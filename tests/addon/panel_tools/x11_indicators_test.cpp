// The panel's keyboard indicators on a real X server with the layouts us,ru (started by
// tests/run_on_x_server.sh, which sets ZENDRY_X11_SERVER_STARTED): clicks on the layout label
// alternate LAT and RUS (also with a third layout installed), and caps lock toggled with xdotool
// shows and hides CAP.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <cstdlib>

#include "panel_test.h"
#include "workbench/platform/ProcessKeyboard.h"
#include "workbench/platform/SettableKeyboard.h"
#include "workbench/platform/X11Keyboard.h"

namespace {

class X11IndicatorsTest : public PanelTest {
 protected:
  void SetUp() override {
    auto keyboard = std::getenv("DISPLAY") != nullptr ? wb::platform::openX11Keyboard(nullptr) : nullptr;
    if (keyboard == nullptr || keyboard->layouts().size() < 2) {
      const char* why = keyboard != nullptr ? "the X display has fewer than two layouts" : "no X display with XKB";
      if (std::getenv("ZENDRY_X11_SERVER_STARTED") != nullptr) FAIL() << why;
      GTEST_SKIP() << why << "; tests/run_on_x_server.sh --layouts us,ru starts a suitable one";
    }
    wb::platform::useKeyboard(std::move(keyboard));
    NewLine();
    Open();
  }

  void TearDown() override {
    m_panel.reset();
    wb::platform::useKeyboard(std::make_unique<wb::platform::SettableKeyboard>());
  }

  // The indicators follow the keyboard with the next event the panel sees; the X server takes a
  // moment to tell of a change, so events are given until the label shows `expected` or a few
  // seconds have passed. What the label shows then.
  QString ShownSoon(const QLabel* label, const QString& expected) {
    QElapsedTimer waited;
    waited.start();
    do {
      QTest::mouseMove(m_panel->m_editText);
      QTest::qWait(20);
    } while (label->text() != expected && waited.elapsed() < 5000);
    return label->text();
  }

  static void Xdotool(const char* arguments) {
    const std::string command = std::string("xdotool ") + arguments;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
};

TEST_F(X11IndicatorsTest, ClicksOnTheLayoutLabelAlternateTheTwoLayouts) {
  EXPECT_EQ(ShownSoon(m_panel->m_lblLayout, "LAT"), QString("LAT"));
  for (const char* expected : {"RUS", "LAT", "RUS", "LAT"}) {
    QTest::mouseClick(m_panel->m_lblLayout, Qt::LeftButton);
    EXPECT_EQ(ShownSoon(m_panel->m_lblLayout, expected), QString(expected));
    EXPECT_TRUE(m_panel->m_editText->hasFocus());
  }
}

// With a third layout installed the clicks still alternate the two used last, never the third.
TEST_F(X11IndicatorsTest, ClicksAlternateTheTwoLayoutsUsedLastOfThree) {
  ASSERT_EQ(std::system("setxkbmap -layout us,ru,de"), 0);
  const auto activeSoon = [this](wb::platform::LayoutId expected) {
    QElapsedTimer waited;
    waited.start();
    while (wb::platform::processKeyboard().activeLayout() != expected && waited.elapsed() < 5000) {
      QTest::mouseMove(m_panel->m_editText);
      QTest::qWait(20);
    }
    return wb::platform::processKeyboard().activeLayout();
  };
  const wb::platform::LayoutId us = 0x00000409, russian = 0x00000419;
  EXPECT_EQ(activeSoon(us), us);
  for (const wb::platform::LayoutId expected : {russian, us, russian, us}) {
    QTest::mouseClick(m_panel->m_lblLayout, Qt::LeftButton);
    EXPECT_EQ(activeSoon(expected), expected);
  }
  std::system("setxkbmap -layout us,ru");
}

TEST_F(X11IndicatorsTest, CapsLockToggledWithXdotoolShowsAndHidesCap) {
  EXPECT_EQ(ShownSoon(m_panel->m_lblCaps, ""), QString());
  Xdotool("key Caps_Lock");
  EXPECT_EQ(ShownSoon(m_panel->m_lblCaps, "CAP"), QString("CAP"));
  Xdotool("key Caps_Lock");
  EXPECT_EQ(ShownSoon(m_panel->m_lblCaps, ""), QString());
}

}  // namespace

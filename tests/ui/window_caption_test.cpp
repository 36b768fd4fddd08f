// An empty caption stays empty: the replay prompt's title bar must not show the program's name,
// which Qt would put in place of an empty title. Headless, only Qt's side of it can be seen; the
// X11 side is checked by eye and with xprop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "ui/platform/window_caption.h"
#include "ui/replay_prompt.h"

namespace xq::testing {
namespace {

// The title the window system is given for the widget's native window.
QString nativeTitle(QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->title() : QStringLiteral("<none>");
}

TEST(WindowCaption, theReplayPromptsCaptionIsEmptyAndNotTheProgramsName) {
    ASSERT_FALSE(QCoreApplication::applicationName().isEmpty());
    ReplayPrompt prompt({[] {}, [] {}, [] {}});
    prompt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompt));
    EXPECT_TRUE(prompt.windowTitle().isEmpty());
    EXPECT_TRUE(nativeTitle(prompt).isEmpty());
    EXPECT_NE(nativeTitle(prompt), QCoreApplication::applicationName());
    EXPECT_TRUE(prompt.windowFlags() & Qt::WindowTitleHint);  // a title bar, with nothing in it
    EXPECT_TRUE(prompt.windowFlags() & Qt::WindowCloseButtonHint);
    // No display name was set for it: Qt would add that to every window's title, the main
    // window's too.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

TEST(WindowCaption, keepingACaptionEmptyClearsItAndLeavesLaterTitlesAlone) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("before"));
    keepCaptionEmpty(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.windowTitle().isEmpty());
    EXPECT_TRUE(nativeTitle(window).isEmpty());

    // A title given on purpose later is shown as given.
    window.setWindowTitle(QStringLiteral("later"));
    EXPECT_EQ(nativeTitle(window), QStringLiteral("later"));
}

}  // namespace
}  // namespace xq::testing

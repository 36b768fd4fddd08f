// The main window as a player first sees it.
#include <QAbstractButton>
#include <QClipboard>
#include <QGroupBox>
#include <QPlainTextEdit>

#include <string>

#include "ui/window_design.h"
#include "window_fixture.h"

namespace xq::testing {
namespace {

// Bit flags for ExpectedControl::state. Shown is the empty set, and Checked is checked only on
// buttons.
enum State : unsigned { Shown = 0, Checked = 1, Disabled = 2, Hidden = 4 };

struct ExpectedControl {
    const char* name;
    const char* className;
    QRect geometry;  // in the parent's pixels: the group box for radio buttons
    const char* text;
    // A combination of State bits; the control is enabled unless Disabled is set, and visible
    // unless Hidden is set.
    unsigned state;
};

// Written out from the window's design, independently of the table the window is built from.
const ExpectedControl expectedControls[] = {
    {"棋盘", "xq::SpriteBoard", {128, 48, 521, 577}, nullptr, Shown},
    {"上位标签",
     "QLabel",
     {150, 16, 496, 32},
     " 1      2      3      4       5      6      7      8      9",
     Shown},
    {"下位标签",
     "QLabel",
     {152, 632, 488, 32},
     "九     八     七     六      五     四     三     二     一",
     Shown},
    {"标签1", "QLabel", {8, 112, 112, 24}, "红旗玩家", Shown},
    {"上步时标签", "QLabel", {8, 144, 112, 24}, "步时:[00:00]", Shown},
    {"上总时标签", "QLabel", {8, 168, 112, 24}, "总时:[00:00]", Shown},
    {"标签4", "QLabel", {8, 248, 112, 24}, "↓AI计算↓", Shown},
    {"标签5", "QLabel", {8, 272, 112, 24}, "深度 评分 耗时", Shown},
    {"思考展示框", "QPlainTextEdit", {8, 296, 112, 128}, "", Disabled},
    {"标签2", "QLabel", {8, 480, 112, 24}, "黑旗玩家", Shown},
    {"下步时标签", "QLabel", {8, 512, 112, 24}, "步时:[00:00]", Shown},
    {"下总时标签", "QLabel", {8, 536, 112, 24}, "总时:[00:00]", Shown},
    {"电脑思考标签", "QLabel", {192, 320, 400, 32}, "电脑思考中,请耐心等待...", Hidden},
    {"标签6", "QLabel", {696, 8, 152, 24}, "新对局设置", Shown},
    {"分组框2", "QGroupBox", {664, 40, 104, 120}, "谁先走", Shown},
    {"我先走", "QRadioButton", {15, 18, 73, 24}, "我先走", Checked},
    {"电脑先走", "QRadioButton", {15, 41, 73, 24}, "电脑先走", Shown},
    {"不用电脑", "QRadioButton", {15, 65, 73, 24}, "不用电脑", Shown},
    {"电脑对局", "QRadioButton", {15, 90, 73, 24}, "电脑对局", Shown},
    {"分组框1", "QGroupBox", {776, 40, 91, 120}, "先走让子", Shown},
    {"不让子", "QRadioButton", {15, 29, 64, 24}, "不让子", Checked},
    {"让单马", "QRadioButton", {15, 53, 64, 24}, "让单马", Shown},
    {"让双马", "QRadioButton", {15, 77, 64, 24}, "让双马", Shown},
    {"新建对局", "QPushButton", {880, 64, 80, 32}, "新建对局", Shown},
    {"翻转按钮", "QPushButton", {880, 104, 80, 32}, "翻转棋盘", Shown},
    {"标签3", "QLabel", {664, 176, 152, 24}, "======打谱======", Shown},
    {"打谱框", "QPlainTextEdit", {664, 208, 152, 280}, "==开始==", Shown},
    {"级别显示", "QLabel", {824, 192, 136, 24}, "当前级别:", Shown},
    {"分组框3", "QGroupBox", {848, 224, 80, 136}, "AI级别", Shown},
    {"黄金", "QRadioButton", {13, 24, 50, 24}, "黄金", Checked},
    {"钻石", "QRadioButton", {13, 48, 50, 24}, "钻石", Shown},
    {"大师", "QRadioButton", {13, 71, 50, 24}, "大师", Shown},
    {"王者", "QRadioButton", {13, 95, 50, 24}, "王者", Shown},
    {"电脑执黑", "QCheckBox", {840, 376, 104, 32}, "[AI执黑]", Disabled},
    {"电脑执红", "QCheckBox", {840, 424, 104, 32}, "[AI执红]", Disabled},
    {"分组框4", "QGroupBox", {664, 504, 296, 160}, "操作功能区", Shown},
    {"悔棋", "QPushButton", {680, 528, 80, 32}, "悔棋", Shown},
    {"重开", "QPushButton", {776, 528, 80, 32}, "重开", Shown},
    {"引擎设置", "QPushButton", {872, 528, 80, 32}, "引擎设置", Shown},
    {"保存棋谱", "QPushButton", {680, 568, 80, 32}, "保存棋谱", Shown},
    {"打开棋谱", "QPushButton", {776, 568, 80, 32}, "打开棋谱", Shown},
    {"复制棋谱", "QPushButton", {680, 608, 80, 32}, "复制棋谱", Shown},
    {"粘贴棋谱", "QPushButton", {776, 608, 80, 32}, "粘贴棋谱", Shown},
};

// Returns a label's text, the caption of a radio, check or push button (all QAbstractButton), a
// group box title or an editor's text. Other widgets, such as the board, give an empty string.
QString shownText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) return edit->toPlainText();
    return {};
}

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, showsEveryControlOfTheDesignWithItsTextPlaceAndState) {
    for (const ExpectedControl& expected : expectedControls) {
        SCOPED_TRACE(expected.name);
        QWidget* widget = control(expected.name);
        ASSERT_NE(widget, nullptr);
        // className gives the most-derived class with its namespace, so a subclass of the expected
        // type fails too.
        EXPECT_STREQ(widget->metaObject()->className(), expected.className);
        EXPECT_EQ(widget->geometry(), expected.geometry);
        // A null text skips the comparison, as for the board, which shows no text.
        if (expected.text) {
            EXPECT_EQ(shownText(widget), QString::fromUtf8(expected.text));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->isChecked(), (expected.state & Checked) != 0);
        }
        EXPECT_EQ(widget->isEnabled(), (expected.state & Disabled) == 0);
        EXPECT_EQ(widget->isVisible(), (expected.state & Hidden) == 0);
    }
    // Radio buttons sit in the group box of their question.
    EXPECT_EQ(control("我先走")->parent(), control("分组框2"));
    EXPECT_EQ(control("让双马")->parent(), control("分组框1"));
    EXPECT_EQ(control("王者")->parent(), control("分组框3"));
}

TEST_F(MainWindowTest, standsAtItsPlaceWithItsCaptionAndFixedSize) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tobrin中国象棋SP1 Quillmoor Fenwick"));
    EXPECT_EQ(window.pos(), QPoint(50, 50));
    EXPECT_EQ(window.size(), QSize(977, 701));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST_F(MainWindowTest, startsWithStoppedClockTimersAnEmptyBoardAndFocusOnNewGame) {
    for (const char* name : {"上方时钟", "上方时钟1", "下方时钟", "下方时钟1"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(timer(name), nullptr);
        EXPECT_FALSE(timer(name)->isRunning());
    }
    // Before any new game no timer runs and the board holds no sprite.
    EXPECT_EQ(board().spriteCount(), 0);
    window.activateWindow();
    // focusWidget only reports focus in the active window, so the test waits for activation before
    // checking that 新建对局 has it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), control("新建对局"));
}

TEST_F(MainWindowTest, boardHasEveryPieceTemplateAndTheMarker) {
    // Seven piece templates per side plus the 光标 marker, 15 names in all.
    for (const char* name : {"红帅", "红仕", "红相", "红马", "红车", "红炮", "红兵", "黑将", "黑士",
                             "黑象", "黑马", "黑车", "黑炮", "黑卒", "光标"})
        EXPECT_TRUE(board().hasTemplate(QString::fromUtf8(name))) << name;
}

TEST_F(MainWindowTest, boardIsAPlainFixedViewWithoutFrameOrScrollBars) {
    EXPECT_EQ(board().size(), QSize(521, 577));
    // A viewport as large as the widget means no frame or scroll bar takes any pixels, so viewport
    // pixels equal board pixels.
    EXPECT_EQ(board().viewport()->size(), QSize(521, 577));
    EXPECT_EQ(board().frameShape(), QFrame::NoFrame);
    EXPECT_EQ(board().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(board().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(MainWindowTest, boardReportsPressesOfEitherButtonInBoardPixels) {
    QSignalSpy presses(&board(), &SpriteBoard::pressed);
    QTest::mouseClick(board().viewport(), Qt::LeftButton, {}, QPoint(11, 11));
    QTest::mouseClick(board().viewport(), Qt::RightButton, {}, QPoint(510, 566));
    QTest::mouseClick(board().viewport(), Qt::MiddleButton, {}, QPoint(200, 200));
    // Left and right presses are reported with their (x, y), here the corners of the hit area. The
    // middle press is not reported, so exactly two signals arrive.
    ASSERT_EQ(presses.count(), 2);
    EXPECT_EQ(presses.at(0), (QList<QVariant>{11, 11}));
    EXPECT_EQ(presses.at(1), (QList<QVariant>{510, 566}));
}

TEST_F(MainWindowTest, theRecordCannotBeTypedIntoButCanBeSelectedAndCopied) {
    pressNewGame();
    controller().performMove(171, 168);
    auto* record = control<QPlainTextEdit>("打谱框");
    const QString written = record->toPlainText();
    record->setFocus();
    // Typing, Backspace and Delete must leave the record unchanged, while the selection keys below
    // still work.
    QTest::keyClicks(record, QStringLiteral("abc"));
    QTest::keyClick(record, Qt::Key_Backspace);
    QTest::keyClick(record, Qt::Key_Delete);
    EXPECT_EQ(record->toPlainText(), written);

    // Clearing first ensures the clipboard text can only come from this Ctrl+A, Ctrl+C.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(record, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(record, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), written);
}

TEST_F(MainWindowTest, computerCheckBoxesCannotBeTickedByClicks) {
    auto* box = control<QAbstractButton>("电脑执红");
    // The box is disabled in the design, so a click leaves it unchecked.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
}

TEST(MainWindowLifetime, closingTheWindowWhileAPieceSlidesDestroysItAndKeepsTheGame) {
    Game game;
    RecordingSoundPlayer sounds;
    RecordingMessagePresenter messages;
    AnsweringFileDialogs files;
    ComputerPlayer computer;
    // Builds its own window so that it can be deleted. WA_DeleteOnClose makes close() post a
    // deferred delete, which sendPostedEvents carries out at once.
    auto* window = new MainWindow(game, WindowServices{sounds, messages, files}, computer);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("新建对局")),
                      Qt::LeftButton);
    window->controller().performMove(171, 168);
    QSignalSpy destroyed(window, &QObject::destroyed);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(destroyed.count(), 1);
    // The Game outlives the window, and the move made while the cannon was still sliding is
    // already in it: 168 holds RedCannon and one move is counted.
    EXPECT_EQ(game.board()[168], RedCannon);
    EXPECT_EQ(game.moveCount(), 1);
}

}  // namespace
}  // namespace xq::testing
